/*
 * Requests the unload and continues in the same call, without waiting for it.
 */
#include "glue/FlowSceneUnload.h"

#include "platform/Engine.h"

namespace hm {

void FlowSceneUnload::onEnter() {
    engine().unloadSceneAsync(SceneName);
    continueFlow();
}

}  // namespace hm
