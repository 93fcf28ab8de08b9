// A flowchart variable: a name, a type and the value of that type.
#pragma once
#include <span>
#include <string>

namespace hm {

enum class FlowVariableType { Int, Bool, String };
// The names stand in the enumerators' order, so an enumerator's value is the index of its name; a
// new type goes in at the same place in both.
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

    template <class F> void fields(F& f) {
        f("name", name);
        f("type", type);
        // type is visited before this switch reads it, so a visitor that fills fields in has
        // already set it when the member behind "value" is chosen.
        switch (type) {
            case FlowVariableType::Int: f("value", intValue); break;
            case FlowVariableType::Bool: f("value", boolValue); break;
            case FlowVariableType::String: f("value", stringValue); break;
        }
    }
};

}  // namespace hm
