/*
 * Walks the trees of the loaded scenes for the topmost enabled BackTarget and clicks its object
 * through the engine; a separate state behaviour quits the engine.
 */
#include "glue/BackTarget.h"

#include "platform/core/Engine.h"

namespace hm {

bool pressBack(Engine& engine) {
    BackTarget* top = nullptr;
    for (Scene* scene : engine.scenes()) {
        if (!scene->isLoaded()) continue;
        for (auto& root : scene->roots())
            root->forEachInTree([&](GameObject& o) {
                if (!o.activeInHierarchy() || o.pendingDestroy()) return;
                for (BackTarget* b : o.getComponents<BackTarget>())
                    if (b->enabled() && (!top || b->order >= top->order)) top = b;
            });
    }
    if (!top) return false;
    GameObject* hit = top->target ? top->target.get() : &top->gameObject();
    engine.log().info("back: " + hit->path());
    engine.click(*hit);
    return true;
}

void QuitGame::onStateBegin() { engine().quit(); }

}  // namespace hm
