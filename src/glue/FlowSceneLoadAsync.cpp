#include "glue/FlowSceneLoadAsync.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace hm {

void FlowSceneLoadAsync::onEnter() {
    // Asked for by this scene, so a load of a scene beside itself is refused when it runs.
    auto load = [&](LoadSceneMode mode) {
        if (const Scene* from = gameObject().scene()) engine().loadSceneAsync(*from, SceneName, mode);
        else engine().loadSceneAsync(SceneName, mode);
    };
    if (Single) load(LoadSceneMode::Single);
    if (Add) load(LoadSceneMode::Additive);
    continueFlow();
}

}  // namespace hm
