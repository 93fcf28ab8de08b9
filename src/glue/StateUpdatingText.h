// Keeps a plain label showing a string parameter for as long as its state is active.
#pragma once
#include "platform/draw/Label.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class StateUpdatingText : public StateBehaviour {
    HM_CLASS(StateUpdatingText)
public:
    StringParameterReference StringParameter;
    Ref<Label> Text;
    template <class F> void fields(F& f) {
        f("StringParameter", StringParameter, "the string shown, followed every frame");
        f("Text", Text, "the label that shows it");
    }

    void onStateBegin() override { show(); }
    void onStateUpdate() override { show(); }

private:
    void show() {
        if (Label* label = Text.get()) label->setText(StringParameter.value());
    }
};

}  // namespace hm
