// Shows an integer parameter in decimal on a rich text label, then goes on.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowParamText : public Command {
    HM_CLASS(FlowParamText)
public:
    Ref<RichText> Text;
    IntParameterReference intParameter;
    template <class F> void fields(F& f) {
        f("Text", Text, "the label that shows the value");
        f("intParameter", intParameter, "the integer shown");
    }

    void onEnter() override {
        if (RichText* label = Text.get()) label->setText(std::to_string(intParameter.value()));
        continueFlow();
    }
};

}  // namespace hm
