/*
 * Finds the scene objects a tap path names at this moment and clicks them through the engine.
 * Resolving is separate from tapping, so a path can be looked up without touching anything.
 */
#include "app/ScriptedTaps.h"

#include <fmt/format.h>

#include "glue/BackTarget.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace hm {

std::vector<GameObject*> resolveTapPath(Engine& engine, const std::string& path) {
    if (path.rfind("tag:", 0) == 0) return engine.findAllWithTag(path.substr(4));
    std::vector<GameObject*> out;
    auto usable = [](GameObject* o) { return o && o->activeInHierarchy() && !o->pendingDestroy(); };
    // "main:/UI/TreeTap" splits at the colon into "main" and "/UI/TreeTap". A path that starts
    // with / is never split, even if ":/" occurs later in it.
    if (const size_t colon = path.find(":/"); colon != std::string::npos && path.front() != '/') {
        if (Scene* scene = engine.findScene(path.substr(0, colon)))
            if (GameObject* o = scene->findByPath(path.substr(colon + 1)); usable(o)) out.push_back(o);
        return out;
    }
    // An inactive match doesn't end the search; a later scene may hold a usable object at the same
    // path.
    for (Scene* scene : engine.scenes())
        if (scene->isLoaded())
            if (GameObject* o = scene->findByPath(path); usable(o)) {
                out.push_back(o);
                break;
            }
    return out;
}

bool tapPath(Engine& engine, const std::string& path) {
    // "back" is the back key, as Escape or the system's back gesture give it.
    if (path == "back") return pressBack(engine);
    const std::vector<GameObject*> objects = resolveTapPath(engine, path);
    if (objects.empty()) {
        engine.log().warning(fmt::format("tap: nothing at {}", path));
        return false;
    }
    for (GameObject* o : objects) engine.click(*o);
    return true;
}

}  // namespace hm
