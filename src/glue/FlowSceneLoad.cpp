#include "glue/FlowSceneLoad.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace hm {

void FlowSceneLoad::onEnter() {
    // A single load may unload this flowchart's own scene: the engine keeps it alive to the end of the
    // frame, so the command can still go on.
    // The loads are asked for by this scene, so one that would load a scene beside itself is refused.
    Engine& e = engine();
    auto load = [&](LoadSceneMode mode) {
        if (const Scene* from = gameObject().scene()) e.loadScene(*from, SceneName, mode);
        else e.loadScene(SceneName, mode);
    };
    if (Single) load(LoadSceneMode::Single);
    if (Add) load(LoadSceneMode::Additive);
    continueFlow();
}

}  // namespace hm
