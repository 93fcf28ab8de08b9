#include "state/CheckSaveData.h"

#include "platform/Engine.h"
#include "platform/SaveStore.h"

namespace hm {

void CheckSaveData::onStateBegin() {
    SaveStore* store = engine().service<SaveStore>();
    boolParameterReference.set(store && store->holdsSavedGame());
}

}  // namespace hm
