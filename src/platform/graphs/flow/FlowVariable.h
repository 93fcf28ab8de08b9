// A flowchart variable: a name, a type and the value of that type.
#pragma once
#include <span>
#include <string>

namespace hm {

enum class FlowVariableType { Int, Bool, String };
// Indexed by the enumerator's value (Int 0, Bool 1, String 2), so both lists must keep the same
// order.
inline std::span<const char* const> hmEnumNames(FlowVariableType) {
    static const char* const names[] = {"Int", "Bool", "String"};
    return names;
}

struct FlowVariable {
    std::string name;
    FlowVariableType type = FlowVariableType::Int;
    int intValue = 0;
    bool boolValue = false;
    std::string stringValue;

    // Only the member that type selects is visited, always as "value": with Bool that is
    // boolValue, and intValue and stringValue keep what they hold. type has to come first, since a
    // visitor that fills fields in decides through it which member the value lands in.
    template <class F> void fields(F& f) {
        f("name", name, "the variable's name, as commands and \"{$name}\" in lines use it");
        f("type", type, "Int, Bool or String");
        switch (type) {
            case FlowVariableType::Int: f("value", intValue, "its value when the flowchart starts"); break;
            case FlowVariableType::Bool: f("value", boolValue, "its value when the flowchart starts"); break;
            case FlowVariableType::String: f("value", stringValue, "its value when the flowchart starts"); break;
        }
    }
};

}  // namespace hm
