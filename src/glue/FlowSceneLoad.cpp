#include "glue/FlowSceneLoad.h"

#include "platform/Engine.h"

namespace hm {

void FlowSceneLoad::onEnter() {
    // A single load may unload this flowchart's own scene: the engine keeps it alive to the end of the
    // frame, so the command can still go on.
    Engine& e = engine();
    if (Single) e.loadScene(SceneName, LoadSceneMode::Single);
    if (Add) e.loadScene(SceneName, LoadSceneMode::Additive);
    continueFlow();
}

}  // namespace hm
