// Adds an amount (negative to take away) to an integer or float parameter when its state begins.
// A missing parameter is left alone.
#pragma once
#include "platform/core/LoadCheck.h"
#include "platform/basics/SaturatedInt.h"
#include "platform/params/ParameterReference.h"
#include "platform/params/ParameterUseCheck.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class AddParameter : public StateBehaviour, public LoadCheck {
    HM_CLASS(AddParameter)
public:
    ParameterReference parameter;
    // Int or Float; decides which amount follows.
    ParameterType type = ParameterType::Int;
    FlexibleInt intAmount{1};
    FlexibleFloat floatAmount{1.0f};

    template <class F> void fields(F& f) {
        f("parameter", parameter, "the parameter added to");
        f("type", type, "Int or Float");
        if (type == ParameterType::Float) f("amount", floatAmount, "what is added; negative takes away");
        else f("amount", intAmount, "what is added; negative takes away");
    }

    void onStateBegin() override {
        ParameterContainer* c = parameter.get();
        if (!c) return;
        if (type == ParameterType::Float)
            c->setFloat(parameter.name, c->getFloat(parameter.name) + floatAmount.value());
        else
            c->setInt(parameter.name, addSaturated(c->getInt(parameter.name), intAmount.value()));
    }
    void checkLoaded(std::vector<LoadProblem>& problems) const override {
        checkParameterType(this, "parameter", parameter, type, problems);
        if (type != ParameterType::Int && type != ParameterType::Float)
            problems.push_back({this, "type", "adds to Int or Float parameters"});
    }
};

}  // namespace hm
