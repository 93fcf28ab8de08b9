// Follows its link once a parameter compares true with a value: tested when the state begins and at
// every update while it runs. A missing parameter reads as 0, false or empty.
#pragma once
#include "platform/core/LoadCheck.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/Comparison.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class CompareParameterTransition : public StateBehaviour, public LoadCheck {
    HM_CLASS(CompareParameterTransition)
public:
    ParameterReference parameter;
    // Int, Float, Bool or String; decides which value follows.
    ParameterType type = ParameterType::Int;
    Comparison comparison = Comparison::Equals;
    FlexibleInt intValue;
    FlexibleFloat floatValue;
    FlexibleBool boolValue;
    FlexibleString stringValue;
    StateLink nextState;

    template <class F> void fields(F& f) {
        f("parameter", parameter, "the parameter compared");
        f("type", type, "the parameter's type: Int, Float, Bool or String");
        f("comparison", comparison, "how the parameter is compared with the value");
        switch (type) {
            case ParameterType::Int: f("value", intValue, "the value compared with"); break;
            case ParameterType::Float: f("value", floatValue, "the value compared with"); break;
            case ParameterType::Bool: f("value", boolValue, "the value compared with"); break;
            case ParameterType::String: f("value", stringValue, "the value compared with"); break;
            default: break;
        }
        f("nextState", nextState, "the state to move to when the comparison holds");
    }

    // Whether the parameter compares true now.
    bool holds() const;
    void onStateBegin() override { test(); }
    void onStateUpdate() override { test(); }
    void checkLoaded(std::vector<LoadProblem>& problems) const override;

private:
    void test() {
        if (holds()) transition(nextState);
    }
};

}  // namespace hm
