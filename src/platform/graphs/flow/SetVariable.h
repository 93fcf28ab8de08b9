// Sets a flowchart variable by name (or adds to, or takes from, an integer one) to a constant or a
// parameter's value, then goes on. A name the flowchart lacks changes nothing.
#pragma once
#include "platform/core/LoadCheck.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/flow/Command.h"
#include "platform/graphs/flow/FlowVariable.h"

namespace hm {

enum class SetOperation { Set, Add, Subtract };
inline std::span<const char* const> hmEnumNames(SetOperation) {
    static const char* const names[] = {"Set", "Add", "Subtract"};
    return names;
}

class SetVariable : public Command, public LoadCheck {
    HM_CLASS(SetVariable)
public:
    std::string variable;
    FlowVariableType type = FlowVariableType::Int;
    SetOperation operation = SetOperation::Set;
    FlexibleInt intValue;
    FlexibleBool boolValue;
    FlexibleString stringValue;

    template <class F> void fields(F& f) {
        f("variable", variable, "the name of the flowchart variable to change");
        f("type", type, "the variable's type: Int, Bool or String");
        f("operation", operation, "Set, or (Int only) Add or Subtract");
        switch (type) {
            case FlowVariableType::Int: f("value", intValue, "the value set, added or taken away"); break;
            case FlowVariableType::Bool: f("value", boolValue, "the value set, added or taken away"); break;
            case FlowVariableType::String: f("value", stringValue, "the value set, added or taken away"); break;
        }
    }

    void onEnter() override;
    void checkLoaded(std::vector<LoadProblem>& problems) const override {
        if (type != FlowVariableType::Int && operation != SetOperation::Set)
            problems.push_back({this, "operation", "only an Int variable is added to or taken from"});
    }
};

}  // namespace hm
