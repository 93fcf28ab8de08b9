// Answers whether the player holds none of a creature (or other numbered count).
#pragma once
#include <string>

#include "platform/ParameterReference.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class ItemNumber : public StateBehaviour {
    HM_CLASS(ItemNumber)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    IntParameterReference intParameter;
    BoolParameterReference boolParameter;
    std::string keyword;

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer);
        f("intParameter", intParameter);
        f("boolParameter", boolParameter);
        f("keyword", keyword);
    }

    void onStateBegin() override;
};

}  // namespace hm
