#include "state/CheckSaveData.h"

#include "platform/Engine.h"
#include "platform/SaveStore.h"

namespace hm {

void CheckSaveData::onStateBegin() {
    // The holdings list is written by every full save, so its presence is the sign of a saved game.
    SaveStore* store = engine().service<SaveStore>();
    boolParameterReference.set(store && store->hasKey("TentaclesList"));
}

}  // namespace hm
