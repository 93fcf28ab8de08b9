// Weak references to objects and components that read as none once the target is destroyed.
#pragma once
#include <memory>

#include "platform/core/FieldVisitor.h"

namespace hm {

class GameObject;
class Component;

template <class T>
std::shared_ptr<T> sharedFrom(T* target);

template <class T>
class Ref final : public ObjectRefSlot {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { set(target); }
    Ref(const std::shared_ptr<T>& target) : ptr_(target) {}

    // None once the target is gone or destroyed (its scene unloaded, or removed at the end of a frame).
    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void set(T* target) {
        if (target)
            ptr_ = sharedFrom(target);
        else
            ptr_.reset();
    }
    Ref& operator=(T* target) {
        set(target);
        return *this;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    GameObject* targetObject() const override;
    Component* targetComponent() const override;
    bool assignObject(GameObject* object) override;
    bool assignComponent(Component* component) override;
    void reset() override { ptr_.reset(); }
    const char* targetTypeName() const override;
    bool isComponentRef() const override { return !std::is_same_v<T, GameObject>; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace hm
#include "platform/core/GameObject.h"
