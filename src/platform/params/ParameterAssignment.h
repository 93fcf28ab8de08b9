// Sets one parameter to a value (a constant, another parameter or a slot), the step shared by the
// SetParameter behaviour and the SetParameterCommand command. A missing parameter changes nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/core/LoadCheck.h"
#include "platform/params/ParameterReference.h"
#include "platform/params/ParameterUseCheck.h"

namespace hm {

// Holds a target parameter, a type and one value holder for each of five types, and writes the
// matching value into the parameter's container. The type steers everything: fields() offers only
// the holder it picks, apply() reads that same holder and calls the setter of that type, and
// check() reports a type that cannot be used. A new type therefore needs a holder and a case in
// both switches.
struct ParameterAssignment {
    ParameterReference parameter;
    // Int, Float, Bool, String or GameObject; decides which value follows.
    ParameterType type = ParameterType::Int;
    FlexibleInt intValue;
    FlexibleFloat floatValue;
    FlexibleBool boolValue;
    FlexibleString stringValue;
    FlexibleGameObject objectValue;

    template <class F> void fields(F& f) {
        f("parameter", parameter, "the parameter set");
        f("type", type, "the parameter's type: Int, Float, Bool, String or GameObject");
        // The type has to go through f before this switch. When f fills the fields and sets type
        // to Bool, "value" then lands in boolValue; switching earlier would still see the default
        // Int and pick intValue.
        switch (type) {
            case ParameterType::Int: f("value", intValue, "the value it is set to"); break;
            case ParameterType::Float: f("value", floatValue, "the value it is set to"); break;
            case ParameterType::Bool: f("value", boolValue, "the value it is set to"); break;
            case ParameterType::String: f("value", stringValue, "the value it is set to"); break;
            case ParameterType::GameObject: f("value", objectValue, "the value it is set to"); break;
            default: break;
        }
    }

    void apply() const {
        ParameterContainer* c = parameter.get();
        if (!c) return;
        const std::string& name = parameter.name;
        switch (type) {
            // The setter matches name and exact type and its result is dropped, so an Int
            // assignment aimed at a Float parameter leaves the float as it was.
            case ParameterType::Int: c->setInt(name, intValue.value()); break;
            case ParameterType::Float: c->setFloat(name, floatValue.value()); break;
            case ParameterType::Bool: c->setBool(name, boolValue.value()); break;
            case ParameterType::String: c->setString(name, stringValue.value()); break;
            case ParameterType::GameObject: c->setObject(name, objectValue.value()); break;
            default: break;
        }
    }

    void check(const Component* owner, std::vector<LoadProblem>& problems) const {
        checkParameterType(owner, "parameter", parameter, type, problems);
        // Component has no holder here, so fields() offers no value for it and apply() would do
        // nothing.
        if (type == ParameterType::Component)
            problems.push_back({owner, "type", "sets Int, Float, Bool, String or GameObject parameters"});
    }
};

}  // namespace hm
