/*
 * Owns the scenes and runs the lifecycle hooks of the objects in them. A load fills a scene on the
 * side, adds it to the list and awakes its objects; awake queues components for start, and a step
 * runs the queued scene changes, the starts, both update passes and the removals, in that order.
 * Hooks may change the scenes and trees being walked, so the code iterates over copies or weak
 * pointers and sets lifecycle flags before it calls. Destroyed objects and unloaded scenes are
 * marked first and freed at the end of a step.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <unordered_map>


namespace hm {

namespace {

// Points references that lead into a cloned tree at the matching part of the clone.
class RemapVisitor final : public FieldWalker {
public:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    // Slots whose target is not in the maps are left alone, so a clone's references to things
    // outside the copied tree still point at the same objects as the original's.
    void visit(const char*, ObjectRefSlot& ref) override {
        if (Component* c = ref.targetComponent()) {
            if (auto it = components.find(c); it != components.end()) ref.assignComponent(it->second);
        } else if (GameObject* o = ref.targetObject()) {
            if (auto it = objects.find(o); it != objects.end()) ref.assignObject(it->second);
        }
    }
};

// Copies one object only, without components or children, and records the pair in the map;
// copyTree in instantiate adds the rest.
std::shared_ptr<GameObject> cloneTree(const GameObject& original, RemapVisitor& map) {
    auto copy = std::make_shared<GameObject>(original.name());
    copy->setTag(original.tag());
    copy->transform() = original.transform();
    map.objects[&original] = copy.get();
    return copy;
}

}  // namespace

Engine::Engine(Clock& clock, Random& random, Log& log) : clock_(clock), random_(random), log_(log) {
    // The persistent scene must stay at index 0: persistentScene and dontDestroyOnLoad take the
    // front, and the unload loops stop before it.
    auto persistent = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    persistent->loaded_ = true;
    persistent->resident_ = true;
    scenes_.push_back(std::move(persistent));
}

Engine::~Engine() {
    // Tear down without hooks' help from the outside world: the last scenes go in reverse order.
    while (!scenes_.empty()) {
        // After quit() the scenes are torn down a second time here; the destroyed flags set by the
        // first pass keep onDestroy from running again.
        teardown(*scenes_.back());
        scenes_.pop_back();
    }
    retired_.clear();
}

void Engine::retire(std::unique_ptr<Scene> scene) { retired_.push_back(std::move(scene)); }

// An exception ends here as a log line, so one failing hook does not stop the others. Callers set
// awoken, started or destroyed beforehand, so a hook that threw is not tried again.
void Engine::callHook(Component& c, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log_.error(std::string(c.className()) + " on " + (c.hasOwner() ? c.gameObject().path() : "?") + ": " + hook +
                   " failed: " + e.what());
    } catch (...) {
        log_.error(std::string(c.className()) + ": " + hook + " failed");
    }
}

// ---- scenes ----

Scene& Engine::createScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(*this, name));
    scenes_.back()->loaded_ = true;
    return *scenes_.back();
}

Scene& Engine::buildScene(const std::string& name, const std::function<void(Scene&)>& build) {
    scenes_.push_back(std::make_unique<Scene>(*this, name));
    // The reference stays valid if build adds further scenes, as the list holds pointers and only
    // those move when it grows.
    Scene& scene = *scenes_.back();
    build(scene);
    finishLoad(scene);
    return scene;
}

void Engine::finishLoad(Scene& scene) {
    // Set before the awakes, so that lookups made in them already search this scene.
    scene.loaded_ = true;
    // Copy: awake may create objects at the roots.
    auto roots = scene.roots_;
    for (auto& r : roots) awakeObjectTree(*r);
}

Scene* Engine::loadScene(const std::string& name, LoadSceneMode mode) { return load(name, mode, {}); }

namespace {
std::vector<std::string> askingScenes(const Scene& from) {
    // Nearest first: if A loaded B beside itself, a request from B gives {B, A}.
    std::vector<std::string> beside{from.name()};
    beside.insert(beside.end(), from.loadedBeside().begin(), from.loadedBeside().end());
    return beside;
}
}  // namespace

Scene* Engine::loadScene(const Scene& from, const std::string& name, LoadSceneMode mode) {
    return load(name, mode, askingScenes(from));
}

void Engine::loadSceneAsync(const Scene& from, const std::string& name, LoadSceneMode mode) {
    // The asking scenes are taken now: the scene asking may be gone when the load runs.
    pendingSceneOps_.push_back([this, name, mode, beside = askingScenes(from)] { load(name, mode, beside); });
}

Scene* Engine::load(const std::string& name, LoadSceneMode mode, const std::vector<std::string>& beside) {
    if (mode == LoadSceneMode::Additive) {
        // With beside {B, A} and name A, the reversed walk starts just before A and adds B, so the
        // log shows A -> B -> A. A scene asking for itself shows B -> B.
        if (auto at = std::find(beside.begin(), beside.end(), name); at != beside.end()) {
            std::string cycle = name;
            for (auto it = std::make_reverse_iterator(at); it != beside.rend(); ++it) cycle += " -> " + *it;
            log_.error("scene \"" + name + "\" not loaded beside itself: " + cycle + " -> " + name +
                       " is a scene load cycle, which would never end");
            return nullptr;
        }
    }
    // The new scene is read before anything is unloaded, so a file that cannot be loaded leaves the
    // scenes shown as they were.
    auto fresh = std::make_unique<Scene>(*this, name);
    Scene* scene = fresh.get();
    bool filled = false;
    if (!source_) {
        log_.error("no scene source: cannot load scene \"" + name + "\"");
    } else {
        try {
            filled = source_(*this, name, *scene);
        } catch (const std::exception& e) {
            log_.error("scene \"" + name + "\" not loaded: " + e.what());
        } catch (...) {
            log_.error("scene \"" + name + "\" not loaded");
        }
    }
    if (!filled) {
        retire(std::move(fresh));
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // The test compares before the decrement: with three scenes i is 2, then 1, never 0. Going
        // backwards keeps the indexes still to be visited valid after an erase. The old scenes'
        // onDestroy hooks run here, before the new scene's awakes.
        for (size_t i = scenes_.size(); i-- > 1;) {
            if (scenes_[i]->resident_) continue;
            teardown(*scenes_[i]);
            retire(std::move(scenes_[i]));
            scenes_.erase(scenes_.begin() + long(i));
        }
    }
    if (mode == LoadSceneMode::Additive) scene->loadedBeside_ = beside;
    scenes_.push_back(std::move(fresh));
    // An awake may itself load another scene in Single mode, which retires this one. The pointer
    // returned then stays valid only until the retired scenes are cleared.
    finishLoad(*scene);
    return scene;
}

void Engine::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    pendingSceneOps_.push_back([this, name, mode] { loadScene(name, mode); });
}

void Engine::unloadScene(const std::string& name) {
    // Searches from the newest, so of two scenes with the same name the one loaded last goes. The
    // persistent scene cannot be unloaded by name, and an unknown name does nothing.
    for (size_t i = scenes_.size(); i-- > 1;)
        if (scenes_[i]->name() == name) {
            teardown(*scenes_[i]);
            retire(std::move(scenes_[i]));
            scenes_.erase(scenes_.begin() + long(i));
            return;
        }
}

void Engine::unloadSceneAsync(const std::string& name) {
    pendingSceneOps_.push_back([this, name] { unloadScene(name); });
}

Scene* Engine::findScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> Engine::scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene& Engine::activeScene() {
    // Scenes still being built or filled are passed over; with no other loaded scene the
    // persistent one is the answer.
    for (size_t i = scenes_.size(); i-- > 1;)
        if (scenes_[i]->loaded_) return *scenes_[i];
    return *scenes_.front();
}

void Engine::destroyTree(GameObject& root) {
    root.forEachInTree([this](GameObject& o) {
        o.destroyed_ = true;
        // A copy: onDestroy may add components to its own object.
        auto components = o.components_;
        for (auto& c : components)
            if (!c->life_.destroyed) {
                // Marked before the hook, so a teardown started from inside onDestroy does not
                // call it again. Components that never awoke are marked without a hook.
                c->life_.destroyed = true;
                if (c->life_.awoken) callHook(*c, "onDestroy", [&] { c->onDestroy(); });
            }
    });
}

void Engine::teardown(Scene& scene) {
    // Copied because an onDestroy may change the scene's roots. Templates are marked destroyed
    // too, though as they never awake no hook runs for them.
    std::vector<std::shared_ptr<GameObject>> all = scene.roots_;
    all.insert(all.end(), scene.templates_.begin(), scene.templates_.end());
    for (auto& root : all) destroyTree(*root);
    // The objects themselves stay until the frame is over (see retire), as a hook of one of them may
    // be what unloaded the scene.
    scene.loaded_ = false;
}

// ---- objects ----

void Engine::awakeObjectTree(GameObject& object) {
    // An inactive object holds back its whole subtree. Calling this again for a tree is harmless
    // to the parts already awake, which awakeComponent skips.
    if (!object.activeInHierarchy()) return;
    object.everAwake_ = true;
    auto components = object.components_;
    for (auto& c : components) awakeComponent(*c);
    auto children = object.children_;
    for (auto& child : children) awakeObjectTree(*child);
}

void Engine::awakeComponent(Component& c) {
    // Whether the component is enabled is not asked: a disabled one awakes too, and only its start
    // waits.
    if (c.life_.awoken || c.life_.destroyed) return;
    c.life_.awoken = true;
    callHook(c, "awake", [&] { c.awake(); });
    // Queued after awake returns, so components that awake inside that call come earlier in the
    // start queue than this one.
    if (c.runsInFrameLoop()) pendingStart_.push_back(c.weak_from_this());
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (auto& s : scenes_) {
        if (!s->loaded_) continue;
        for (auto& r : s->roots_) {
            r->forEachInTree([&](GameObject& o) {
                // The walk has no early exit, so the check on found keeps the first match from
                // being overwritten by later ones.
                if (!found && o.tag_ == tag && o.activeInHierarchy() && !o.pendingDestroy_) found = &o;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_) {
        if (!s->loaded_) continue;
        for (auto& r : s->roots_)
            r->forEachInTree([&](GameObject& o) {
                if (o.tag_ == tag && o.activeInHierarchy() && !o.pendingDestroy_) out.push_back(&o);
            });
    }
    return out;
}

GameObject* Engine::find(std::string_view name) const {
    for (auto& s : scenes_) {
        if (!s->loaded_) continue;
        for (auto& r : s->roots_) {
            GameObject* found = nullptr;
            r->forEachInTree([&](GameObject& o) {
                if (!found && o.name_ == name && o.activeInHierarchy() && !o.pendingDestroy_) found = &o;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject& Engine::instantiate(const GameObject& original, std::optional<Vector3> worldPosition, GameObject* parent) {
    RemapVisitor map;
    // Copy the tree: objects, then components, so every part of the original has its counterpart.
    std::function<std::shared_ptr<GameObject>(const GameObject&)> copyTree = [&](const GameObject& from) {
        auto to = cloneTree(from, map);
        to->activeSelf_ = from.activeSelf_;
        for (auto& c : from.components_) {
            // A component already destroyed gets no counterpart, so it is not in the map either.
            if (c->life_.destroyed) continue;
            auto cc = c->cloneComponent();
            // The copy starts with blank lifecycle state, so its owner has to be set here before
            // anything asks for its object.
            cc->life_.owner = to.get();
            map.components[c.get()] = cc.get();
            to->components_.push_back(cc);
        }
        for (auto& child : from.children_) {
            auto cc = copyTree(*child);
            cc->parent_ = to.get();
            to->children_.push_back(cc);
        }
        return to;
    };
    auto clone = copyTree(original);
    clone->forEachInTree([&](GameObject& o) {
        // A second pass, because a reference may lead to a part of the tree that is copied later
        // than the component holding it.
        for (auto& c : o.components_) c->reflect(map);
    });
    const Vector3 position = worldPosition ? *worldPosition : original.worldPosition();
    Scene& scene = parent ? *parent->scene_ : activeScene();
    clone->forEachInTree([&](GameObject& o) { o.scene_ = &scene; });
    if (parent) {
        clone->parent_ = parent;
        parent->children_.push_back(clone);
    } else {
        scene.roots_.push_back(clone);
    }
    // Comes after linking, as a world position below a parent depends on that parent, and before
    // awake, so hooks see the clone in place.
    clone->setWorldPosition(position);
    if (clone->activeInHierarchy()) awakeObjectTree(*clone);
    return *clone;
}

void Engine::destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    // The mark hides the whole tree from lookups and clicks at once, while its components go on
    // updating until the frame ends. A second call for any part of it queues nothing.
    object.forEachInTree([](GameObject& o) { o.pendingDestroy_ = true; });
    destroyedObjects_.push_back(object.weak_from_this());
}

void Engine::destroy(Component& component) {
    if (component.life_.destroyed) return;
    // There is no pending mark for components, so one may be queued twice; removeDestroyed skips
    // the second entry by its destroyed flag.
    destroyedComponents_.push_back(component.weak_from_this());
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    if (object.destroyed_) return;
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == scenes_.front().get()) return;
    auto keep = root->scene_->release(*root);
    scenes_.front()->adopt(keep);
}

void Engine::removeDestroyed() {
    // An onDestroy may destroy more, which lands in the emptied lists, so this repeats until both
    // stay empty and nothing is left over for the next frame.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (auto& w : components) {
            auto c = w.lock();
            if (!c || c->life_.destroyed) continue;
            c->life_.destroyed = true;
            if (c->life_.awoken) callHook(*c, "onDestroy", [&] { c->onDestroy(); });
            if (c->life_.owner) {
                auto& list = c->life_.owner->components_;
                list.erase(std::remove(list.begin(), list.end(), c), list.end());
            }
        }
        auto objects = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        for (auto& w : objects) {
            auto o = w.lock();
            if (!o) continue;
            // Components removed by the loop above are already marked, so their onDestroy does not
            // run twice.
            destroyTree(*o);
            if (o->parent_) {
                auto& siblings = o->parent_->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
                o->parent_ = nullptr;
            } else if (o->scene_) {
                auto& roots = o->scene_->roots_;
                roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
                // A parentless object may be a root or a template, so both lists are searched.
                auto& templates = o->scene_->templates_;
                templates.erase(std::remove(templates.begin(), templates.end(), o), templates.end());
            }
        }
    }
}

// ---- the frame ----

std::vector<std::weak_ptr<Component>> Engine::snapshot(bool frameLoopOnly) const {
    // Weak pointers, so a hook that frees a later component leaves an entry that fails to lock
    // instead of a dangling one.
    std::vector<std::weak_ptr<Component>> out;
    for (auto& s : scenes_) {
        if (!s->loaded_) continue;
        for (auto& r : s->roots_)
            r->forEachInTree([&](GameObject& o) {
                if (!o.activeInHierarchy()) return;
                for (auto& c : o.components_)
                    if (!frameLoopOnly || c->runsInFrameLoop()) out.push_back(c);
            });
    }
    return out;
}

void Engine::runStarts() {
    // Components that cannot start yet are kept apart until the loop ends; put straight back in
    // the queue they would keep it from ever emptying. One enabled by a later start in this phase
    // therefore waits for the next frame.
    std::vector<std::weak_ptr<Component>> waiting;
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            if (!c || c->life_.destroyed || c->life_.started) continue;
            if (!c->isActiveAndEnabled() || c->life_.owner->pendingDestroy_) {
                waiting.push_back(w);
                continue;
            }
            c->life_.started = true;
            callHook(*c, "start", [&] { c->start(); });
        }
    }
    pendingStart_ = std::move(waiting);
}

void Engine::step(double unscaledDeltaSeconds) {
    if (quit_) return;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDeltaSeconds;
    // A step of 0.02 s at time scale 0.5 gives a delta of 0.01: time_ grows by 0.01 and
    // unscaledTime_ by 0.02. At scale 0 the hooks still run, with a delta of 0.
    deltaTime_ = unscaledDeltaSeconds * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaSeconds;

    // Moved out first, so a scene change queued while these run waits for the next step.
    auto ops = std::move(pendingSceneOps_);
    pendingSceneOps_.clear();
    for (auto& op : ops) op();

    runStarts();
    for (auto& w : snapshot(true)) {
        auto c = w.lock();
        // Checked again for each component, because an earlier update in this pass may have
        // disabled, deactivated or destroyed it.
        if (c && c->life_.started && !c->life_.destroyed && c->isActiveAndEnabled()) callHook(*c, "update", [&] { c->update(); });
    }
    // This fresh list includes objects created during update; the started check keeps them out
    // until they have had their start next frame.
    for (auto& w : snapshot(true)) {
        auto c = w.lock();
        if (c && c->life_.started && !c->life_.destroyed && c->isActiveAndEnabled())
            callHook(*c, "lateUpdate", [&] { c->lateUpdate(); });
    }
    removeDestroyed();
    // Last, because the onDestroy hooks just run may have unloaded scenes as well. A scene
    // unloaded between steps is held until the next step gets here.
    retired_.clear();
}

bool Engine::click(GameObject& object) {
    if (!inputEnabled_ || !object.activeInHierarchy() || object.pendingDestroy_) return false;
    auto components = object.components_;
    // enabled_ is read just before each call, so a handler can switch off the ones after it. The
    // signal below is sent even when no component took the tap.
    for (auto& c : components)
        if (c->life_.awoken && !c->life_.destroyed && c->enabled_) callHook(*c, "onPointerClick", [&] { c->onPointerClick(); });
    clicked_.emit(object);
    return true;
}

void Engine::sendFocus(bool hasFocus) {
    // Takes graph parts as well, and disabled components are told too: only awoken and not
    // destroyed count.
    for (auto& w : snapshot(false)) {
        auto c = w.lock();
        if (c && c->life_.awoken && !c->life_.destroyed)
            callHook(*c, "onApplicationFocus", [&] { c->onApplicationFocus(hasFocus); });
    }
}

void Engine::sendPause(bool paused) {
    for (auto& w : snapshot(false)) {
        auto c = w.lock();
        if (c && c->life_.awoken && !c->life_.destroyed)
            callHook(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

void Engine::quit() {
    if (quit_) return;
    for (auto& w : snapshot(false)) {
        auto c = w.lock();
        if (c && c->life_.awoken && !c->life_.destroyed) callHook(*c, "onApplicationQuit", [&] { c->onApplicationQuit(); });
    }
    // From here step does nothing. The scenes are torn down newest first but stay in the list, so
    // their objects live on until the engine itself is destroyed.
    quit_ = true;
    for (size_t i = scenes_.size(); i-- > 0;) teardown(*scenes_[i]);
}

}  // namespace hm
