// Makes a button interactable or not when its state begins; with both flags set it ends not interactable.
#pragma once
#include "platform/input/Button.h"
#include "platform/core/Ref.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class StateButtonSetter : public StateBehaviour {
    HM_CLASS(StateButtonSetter)
public:
    bool ON = false;
    bool OFF = false;
    Ref<Button> button;
    template <class F> void fields(F& f) {
        f("ON", ON, "make the button interactable");
        f("OFF", OFF, "then make it not interactable; with both, it ends not");
        f("button", button, "the button");
    }

    void onStateBegin() override {
        Button* b = button.get();
        if (!b) return;
        if (ON) b->interactable = true;
        if (OFF) b->interactable = false;
    }
};

}  // namespace hm
