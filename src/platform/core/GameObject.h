// Scene objects: name, tag, active flag, parent and children, transform and components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/basics/Math.h"
#include "platform/core/Ref.h"

namespace hm {

class Scene;
class Engine;

// Ownership runs downwards: a parent holds its children and an object its components by
// shared_ptr, while the parent and scene pointers are plain back links. Code that changes a child
// list must change the matching parent pointer with it, and the scene pointer of the whole subtree
// if the scene differs.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name = "GameObject") : name_(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // This object's own switch only; it can be true while an ancestor is off.
    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its ancestors, in a live scene, and not a template.
    bool activeInHierarchy() const;
    // Switching on an object that has never been active runs its components' creation hooks.
    void setActive(bool on);

    // Set by createTemplate on the top object. Objects created below a template answer false, so
    // look at the topmost ancestor to tell whether an object belongs to one.
    bool isTemplate() const { return isTemplate_; }
    // Marked by destroy; removed at the end of the frame.
    bool pendingDestroy() const { return pendingDestroy_; }
    // Removed (or its scene unloaded): what is left of it only lives out the current frame.
    bool destroyed() const { return destroyed_; }

    // Null for roots and for templates, which the scene holds directly.
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'. Inactive children count.
    GameObject* findChild(std::string_view nameOrPath) const;
    // Moves this object under newParent (null: to its scene's roots), keeping its world position.
    void setParent(GameObject* newParent, bool keepWorldPosition = true);
    // "/Root/Child/Leaf"
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Vector3 worldPosition() const;
    void setWorldPosition(Vector3 p);
    Vector3 lossyScale() const;

    Scene* scene() const { return scene_; }
    Engine& engine() const;

    // The list as stored, including components marked destroyed. Copy it before running code that
    // may add or remove components, as sendMessageTo does.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    Component& addComponent(std::shared_ptr<Component> component);
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        // T cannot be deduced from this argument, so the call picks the shared_ptr overload rather
        // than this template again.
        addComponent(c);
        return *c;
    }
    // The first match in the order of adding, or null. The dynamic_cast lets T be a base class or
    // an interface such as MessageReceiver, not just the exact class.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->life_.destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->life_.destroyed) out.push_back(t);
        return out;
    }
    // Searches this object first, then each child's whole subtree before the next child, so a deep
    // match under the first child beats a direct one on the second. Inactive objects count.
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    int componentIndex(const Component& c) const;

    // Depth-first, this object first.
    template <class Fn>
    void forEachInTree(Fn&& fn) {
        fn(*this);
        // Goes by index and reads the size anew each turn, so children that fn appends are visited
        // too and a reallocated list does no harm. Removing children of this object during the
        // walk would shift the rest and skip some.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(fn);
    }

private:
    // Scene sets the parent, scene and template fields directly when it creates, adopts or
    // releases objects.
    friend class Scene;
    friend class Engine;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    bool everAwake_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Joins the ownership the target already has instead of starting a second count, which would
// delete it twice. The target must therefore already be held by a shared_ptr; otherwise
// shared_from_this throws. Components go through their Component base and are cast back to T.
template <class T>
std::shared_ptr<T> sharedFrom(T* target) {
    if constexpr (std::is_same_v<T, GameObject>)
        return target->shared_from_this();
    else
        return std::static_pointer_cast<T>(static_cast<Component*>(target)->shared_from_this());
}

// An expired pointer is not the only sign of a lost target: something else may still hold a
// destroyed object for a while, so its flag is checked as well. The result is a plain pointer that
// does not keep the target alive.
template <class T>
T* Ref<T>::get() const {
    T* t = ptr_.lock().get();
    if constexpr (std::is_same_v<T, GameObject>)
        return t && !t->destroyed() ? t : nullptr;
    else
        return t && !static_cast<const Component*>(t)->destroyed() ? t : nullptr;
}

// A component that has no owner yet reads as no object.
template <class T>
GameObject* Ref<T>::targetObject() const {
    T* t = get();
    if constexpr (std::is_same_v<T, GameObject>)
        return t;
    else
        return t && t->hasOwner() ? &t->gameObject() : nullptr;
}

template <class T>
Component* Ref<T>::targetComponent() const {
    if constexpr (std::is_same_v<T, GameObject>)
        return nullptr;
    else
        return get();
}

// Null clears the reference and counts as success. A component reference given an object without a
// matching component returns false and keeps its earlier target.
template <class T>
bool Ref<T>::assignObject(GameObject* object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        set(object);
        return true;
    } else {
        if (!object) {
            reset();
            return true;
        }
        T* c = object->getComponent<T>();
        if (!c) return false;
        set(c);
        return true;
    }
}

// A reference to an object refuses even null and stays as it was, whereas a component reference is
// cleared by null.
template <class T>
bool Ref<T>::assignComponent(Component* component) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return false;
    } else {
        if (!component) {
            reset();
            return true;
        }
        T* c = dynamic_cast<T*>(component);
        if (!c) return false;
        set(c);
        return true;
    }
}

// A component class used in a reference has to provide kClassName; only Component itself is named
// here.
template <class T>
const char* Ref<T>::targetTypeName() const {
    if constexpr (std::is_same_v<T, GameObject>)
        return "GameObject";
    else if constexpr (std::is_same_v<T, Component>)
        return "Component";
    else
        return T::kClassName;
}

using GameObjectRef = Ref<GameObject>;
template <class T>
using ComponentRef = Ref<T>;

}  // namespace hm
