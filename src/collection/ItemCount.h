// Writes how many of a creature (or spirit) the player holds, for the graph to branch on: the count of
// keyword + the id in the holdings, 0 when there is none.
#pragma once
#include <string>

#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ItemCount : public StateBehaviour {
    HM_CLASS(ItemCount)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    IntParameterReference intParameter;
    IntParameterReference outParameter;
    std::string keyword = "Item";

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, "the container of held counts");
        f("intParameter", intParameter, "the id whose count is read");
        f("outParameter", outParameter, "receives the count");
        f("keyword", keyword, "the count name before the id (Item: Item12)");
    }

    void onStateBegin() override {
        int count = 0;
        if (hm::ParameterContainer* c = ParameterContainer.get())
            c->tryGetInt(keyword + std::to_string(intParameter.value()), count);
        outParameter.set(count);
    }
};

}  // namespace hm
