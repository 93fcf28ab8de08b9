/*
 * Keeps the object tree and the scene's lists of roots and templates in step, and derives active
 * state, paths and world positions from the links between them. An object is held by its parent's
 * child list, or by its scene's root or template list when it has no parent. World values are
 * computed on demand by walking up the parents, so moving a parent needs no update below it.
 * Objects enter a scene through createObject or createTemplate, and setParent moves them by
 * releasing them from the old list before the new one takes them. Components are awoken from here
 * only when their object is active in its hierarchy.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace hm {

Engine& Component::engine() const {
    assert(life_.owner && "a component reaches the engine through its object");
    return life_.owner->engine();
}

bool Component::isActiveAndEnabled() const { return life_.owner && enabled_ && life_.owner->activeInHierarchy(); }

Engine& GameObject::engine() const {
    assert(scene_ && "an object reaches the engine through its scene");
    return scene_->engine();
}

// The scene must be loaded as well, so objects built while a scene is still loading stay inactive
// here and addComponent does not awake their components.
bool GameObject::activeInHierarchy() const {
    if (isTemplate_ || !activeSelf_ || !scene_ || !scene_->isLoaded()) return false;
    // Children of a template do not carry the template flag themselves, so the flag has to be
    // looked for on each ancestor too.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (!p->activeSelf_ || p->isTemplate_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // The flag is set first because activeInHierarchy reads it. Under an inactive ancestor nothing
    // awakes; switching that ancestor on later hands the whole tree to the engine.
    if (on && activeInHierarchy()) engine().awakeObjectTree(*this);
}

// Takes one name per turn: "A/B" finds child A, then B below it. Among siblings with equal names
// the first one wins, and there is no going back to a later one if the rest of the path fails. An
// empty path gives null, not this object.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

std::string GameObject::path() const {
    // Collected from this object up to the root, then read backwards. The last entry is the root,
    // whose template flag chooses the prefix, as in "@Door/Handle".
    std::vector<const GameObject*> chain;
    for (const GameObject* a = this; a; a = a->parent_) chain.push_back(a);
    std::string p = chain.back()->isTemplate_ ? "@" : "/";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) p += '/';
        p += (*it)->name_;
    }
    return p;
}

Vector3 GameObject::lossyScale() const {
    Vector3 s = transform_.localScale;
    for (const GameObject* p = parent_; p; p = p->parent_) {
        s.x *= p->transform_.localScale.x;
        s.y *= p->transform_.localScale.y;
        s.z *= p->transform_.localScale.z;
    }
    return s;
}

// Each axis is the parent's world position plus the local position times the parent's accumulated
// scale: a parent at 10 with scale 2 puts a child with local 3 at 16. Rotation plays no part.
Vector3 GameObject::worldPosition() const {
    if (!parent_) return transform_.localPosition;
    const Vector3 base = parent_->worldPosition();
    const Vector3 scale = parent_->lossyScale();
    const Vector3& l = transform_.localPosition;
    return {base.x + l.x * scale.x, base.y + l.y * scale.y, base.z + l.z * scale.z};
}

void GameObject::setWorldPosition(Vector3 p) {
    if (!parent_) {
        transform_.localPosition = p;
        return;
    }
    const Vector3 base = parent_->worldPosition();
    const Vector3 scale = parent_->lossyScale();
    // Inverts worldPosition: (16 - 10) / 2 gives local 3. On an axis with zero scale no local
    // value could reach the target, so 0 is stored and the object sits at its parent's position
    // there.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    transform_.localPosition = {div(p.x - base.x, scale.x), div(p.y - base.y, scale.y), div(p.z - base.z, scale.z)};
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    for (GameObject* a = newParent; a; a = a->parent_) assert(a != this && "an object cannot be its own ancestor");
    // Read before any link changes, since it depends on the old parent chain.
    const Vector3 world = worldPosition();
    // Holds the object while it is in no list; erasing it from its siblings could otherwise drop
    // the last owner and delete this.
    std::shared_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = *it;
        siblings.erase(it);
    } else {
        self = scene_->release(*this);
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(self);
        if (newParent->scene_ != scene_) {
            Scene* s = newParent->scene_;
            // The whole subtree has to follow, because each object stores its own scene pointer.
            forEachInTree([s](GameObject& o) { o.scene_ = s; });
        }
    } else {
        scene_->adopt(self);
    }
    // Only the local position is adjusted. The local scale stays, so the world scale changes when
    // the new parent's scale differs.
    if (keepWorldPosition) setWorldPosition(world);
}

Component& GameObject::addComponent(std::shared_ptr<Component> component) {
    assert(component && !component->life_.owner);
    // The owner is set before awaking, because the component reaches the engine through it.
    component->life_.owner = this;
    components_.push_back(component);
    if (activeInHierarchy()) engine().awakeComponent(*component);
    return *component;
}

// Position in the order of adding, counting components marked destroyed, which getComponent skips;
// -1 when the component is not on this object.
int GameObject::componentIndex(const Component& c) const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == &c) return int(i);
    return -1;
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    // Must be created as a shared_ptr, since references obtain theirs through shared_from_this.
    auto object = std::make_shared<GameObject>(std::move(name));
    object->scene_ = this;
    if (parent) {
        assert(parent->scene_ == this);
        object->parent_ = parent;
        object->isTemplate_ = false;
        parent->children_.push_back(object);
    } else {
        roots_.push_back(object);
    }
    return *object;
}

GameObject& Scene::createTemplate(std::string name) {
    auto object = std::make_shared<GameObject>(std::move(name));
    object->scene_ = this;
    object->isTemplate_ = true;
    templates_.push_back(object);
    return *object;
}

GameObject* Scene::findRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

// For "@Door/Handle" the templates are searched for "Door", then its children for "Handle". A path
// without a prefix is read like one starting with '/'. Unlike findChild, a root that lacks the
// rest of the path does not end the search: later roots of the same name are tried.
GameObject* Scene::findByPath(std::string_view path) const {
    const bool isTemplate = !path.empty() && path[0] == '@';
    if (!path.empty() && (path[0] == '/' || path[0] == '@')) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& r : isTemplate ? templates_ : roots_)
        if (r->name() == head) {
            if (slash == std::string_view::npos) return r.get();
            if (GameObject* c = r->findChild(path.substr(slash + 1))) return c;
        }
    return nullptr;
}

void Scene::adopt(std::shared_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->forEachInTree([this](GameObject& o) { o.scene_ = this; });
    roots_.push_back(std::move(object));
}

// Takes the object out of the roots, or failing that the templates, and hands ownership to the
// caller. Its parent and scene pointers are untouched, so the caller must attach it somewhere.
std::shared_ptr<GameObject> Scene::release(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    if (it == roots_.end()) {
        it = std::find_if(templates_.begin(), templates_.end(), [&](auto& r) { return r.get() == &root; });
        assert(it != templates_.end());
        // Copied before the erase, which invalidates the iterator and may drop the list's only
        // owner.
        auto keep = *it;
        templates_.erase(it);
        return keep;
    }
    auto keep = *it;
    roots_.erase(it);
    return keep;
}

}  // namespace hm
