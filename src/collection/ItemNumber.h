// Answers whether the player holds none of a creature (or other numbered count).
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// A state behaviour wired to a container of counts, the id to test and a boolean parameter that
// takes the answer.
class ItemNumber : public StateBehaviour {
    HM_CLASS(ItemNumber)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    IntParameterReference intParameter;
    BoolParameterReference boolParameter;
    // Has no default here, whereas ItemCount starts with Item, so a graph that wants names such as
    // Item12 must set it.
    std::string keyword;

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, "the container of held counts");
        f("intParameter", intParameter, "the id whose count is tested");
        f("boolParameter", boolParameter, "set true when none is held, false otherwise");
        f("keyword", keyword, "the count name before the id (Item: Item12)");
    }

    void onStateBegin() override;
};

}  // namespace hm
