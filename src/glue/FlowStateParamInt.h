// Adds to or takes from an integer parameter of a container, then goes on. A missing name stays missing.
#pragma once
#include <string>

#include "platform/params/ParameterContainer.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowStateParamInt : public Command {
    HM_CLASS(FlowStateParamInt)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    std::string keyword;
    int Int = 0;
    // Adds when set, takes away otherwise; there is no lower bound.
    bool Add = false;
    // Working: the value last written.
    int number = 0;
    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, "the container of the integer");
        f("keyword", keyword, "the integer parameter changed");
        f("Int", Int, "the amount");
        f("Add", Add, "adds when set, takes away otherwise; no lower bound");
        f("number", number, "working: the value last written");
    }

    void onEnter() override {
        if (auto* c = ParameterContainer.get()) {
            c->tryGetInt(keyword, number);
            number = Add ? number + Int : number - Int;
            c->setInt(keyword, number);
        }
        continueFlow();
    }
};

}  // namespace hm
