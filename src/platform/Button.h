// A button: a tap on its object calls its listeners while it is interactable.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Signal.h"

namespace hm {

class Button : public Component {
    HM_CLASS(Button)
public:
    bool interactable = true;
    template <class F> void fields(F& f) { f("interactable", interactable); }

    // Not copied into clones: listeners belong to whoever subscribed on the original.
    Button() = default;
    Button(const Button& other) : Component(other), interactable(other.interactable) {}

    Signal<> onClick;
    void onPointerClick() override {
        if (interactable) onClick.emit();
    }
};

}  // namespace hm
