// Sets a slider's maximum from a value when its state begins.
#pragma once
#include "platform/params/ParameterReference.h"
#include "platform/input/Slider.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ToSliderMax : public StateBehaviour {
    HM_CLASS(ToSliderMax)
public:
    Ref<hm::Slider> Slider;
    FlexibleFloat flexibleFloat;
    template <class F> void fields(F& f) {
        f("Slider", Slider, "the slider");
        f("flexibleFloat", flexibleFloat, "its new maximum");
    }

    void onStateBegin() override {
        if (auto* s = Slider.get()) s->setMaxValue(flexibleFloat.value());
    }
};

}  // namespace hm
