// Sets a boolean parameter of a container, then goes on. A missing name stays missing.
#pragma once
#include <string>

#include "platform/params/ParameterContainer.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowParamerterContiner : public Command {
    HM_CLASS(FlowParamerterContiner)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    std::string keyword;
    bool Bool = false;
    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, "the container whose flag is set");
        f("keyword", keyword, "the boolean parameter set");
        f("Bool", Bool, "the value it is set to");
    }

    void onEnter() override {
        if (auto* c = ParameterContainer.get()) c->setBool(keyword, Bool);
        continueFlow();
    }
};

}  // namespace hm
