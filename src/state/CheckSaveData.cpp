/*
 * Sets the flag when the state begins; a missing save store counts as no saved game.
 */
#include "state/CheckSaveData.h"

#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"

namespace hm {

void CheckSaveData::onStateBegin() {
    SaveStore* store = engine().service<SaveStore>();
    boolParameterReference.set(store && store->holdsSavedGame());
}

}  // namespace hm
