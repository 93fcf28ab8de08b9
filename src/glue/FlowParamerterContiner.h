// Sets a boolean parameter of a container, then goes on. A missing name stays missing.
#pragma once
#include <string>

#include "platform/ParameterContainer.h"
#include "platform/flow/Command.h"

namespace hm {

class FlowParamerterContiner : public Command {
    HM_CLASS(FlowParamerterContiner)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    std::string keyword;
    bool Bool = false;
    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer);
        f("keyword", keyword);
        f("Bool", Bool);
    }

    void onEnter() override {
        if (auto* c = ParameterContainer.get()) c->setBool(keyword, Bool);
        continueFlow();
    }
};

}  // namespace hm
