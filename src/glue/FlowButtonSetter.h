// Makes a button interactable or not, then goes on; with both flags set it ends not interactable.
#pragma once
#include "platform/input/Button.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowButtonSetter : public Command {
    HM_CLASS(FlowButtonSetter)
public:
    bool ON = false;
    bool OFF = false;
    Ref<Button> button;
    template <class F> void fields(F& f) {
        f("ON", ON, "make the button interactable");
        f("OFF", OFF, "then make it not interactable; with both, it ends not");
        f("button", button, "the button");
    }

    void onEnter() override {
        if (Button* b = button.get()) {
            if (ON) b->interactable = true;
            if (OFF) b->interactable = false;
        }
        continueFlow();
    }
};

}  // namespace hm
