/*
 * Asks the engine for the unload and continues without awaiting its end.
 */
#include "glue/FlowSceneUnload.h"

#include "platform/core/Engine.h"

namespace hm {

void FlowSceneUnload::onEnter() {
    engine().unloadSceneAsync(SceneName);
    continueFlow();
}

}  // namespace hm
