// Runs the commands up to its Else or End when a flowchart variable compares true with a value, else
// those after its Else (if any). A variable the flowchart lacks reads as 0, false or empty.
#pragma once
#include "platform/core/LoadCheck.h"
#include "platform/graphs/flow/Command.h"
#include "platform/graphs/flow/FlowVariable.h"
#include "platform/graphs/fsm/Comparison.h"

namespace hm {

class If : public Command, public LoadCheck {
    HM_CLASS(If)
public:
    std::string variable;
    FlowVariableType type = FlowVariableType::Int;
    Comparison comparison = Comparison::Equals;
    int intValue = 0;
    bool boolValue = false;
    std::string stringValue;

    template <class F> void fields(F& f) {
        f("variable", variable, "the flowchart variable compared");
        f("type", type, "the variable's type: Int, Bool or String");
        f("comparison", comparison, "how the variable is compared with the value");
        switch (type) {
            case FlowVariableType::Int: f("value", intValue, "the value compared with"); break;
            case FlowVariableType::Bool: f("value", boolValue, "the value compared with"); break;
            case FlowVariableType::String: f("value", stringValue, "the value compared with"); break;
        }
    }

    Nesting nesting() const override { return Nesting::Open; }
    bool holds() const;
    void onEnter() override;
    void checkLoaded(std::vector<LoadProblem>& problems) const override {
        if (type != FlowVariableType::Int && ordersValues(comparison))
            problems.push_back({this, "comparison", "a Bool or String variable compares with Equals or NotEquals"});
    }
};

// Where the commands for a false If begin; reached after the true ones, it skips to its End.
class Else : public Command {
    HM_CLASS(Else)
public:
    Nesting nesting() const override { return Nesting::Divide; }
    void onEnter() override;
};

// Closes an If (and its Else).
class End : public Command {
    HM_CLASS(End)
public:
    Nesting nesting() const override { return Nesting::Close; }
};

}  // namespace hm
