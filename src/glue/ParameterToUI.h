// Shows an integer parameter in a rich text label, in decimal, when its state begins.
#pragma once
#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ParameterToUI : public StateBehaviour {
    HM_CLASS(ParameterToUI)
public:
    Ref<RichText> Text;
    IntParameterReference intParameter;

    template <class F> void fields(F& f) {
        f("Text", Text, "the label that shows the value");
        f("intParameter", intParameter, "the integer shown");
    }

    void onStateBegin() override;
};

}  // namespace hm
