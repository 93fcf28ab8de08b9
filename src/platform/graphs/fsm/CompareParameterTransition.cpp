/*
 * Reads a parameter by its declared type and compares it with the value of the same type, a zero,
 * false or empty value standing in when there is no container. So "Less than 5" on an Int without
 * a container holds, as 0 < 5.
 */
#include "platform/graphs/fsm/CompareParameterTransition.h"

#include "platform/params/ParameterUseCheck.h"

namespace hm {

bool CompareParameterTransition::holds() const {
    ParameterContainer* c = parameter.get();
    const std::string& name = parameter.name;
    switch (type) {
        case ParameterType::Int: return compareValues(c ? c->getInt(name) : 0, comparison, intValue.value());
        case ParameterType::Float: return compareValues(c ? c->getFloat(name) : 0.0f, comparison, floatValue.value());
        case ParameterType::Bool: return compareValues(c ? c->getBool(name) : false, comparison, boolValue.value());
        case ParameterType::String:
            return compareValues(c ? c->getString(name) : std::string(), comparison, stringValue.value());
        // Object and component types do not hold under any comparison, NotEquals included, so the
        // link is not followed.
        default: return false;
    }
}

void CompareParameterTransition::checkLoaded(std::vector<LoadProblem>& problems) const {
    checkParameterType(this, "parameter", parameter, type, problems);
    if (type == ParameterType::GameObject || type == ParameterType::Component)
        problems.push_back({this, "type", "compares Int, Float, Bool or String parameters"});
    else if ((type == ParameterType::Bool || type == ParameterType::String) && ordersValues(comparison))
        problems.push_back({this, "comparison", "a Bool or String parameter compares with Equals or NotEquals"});
}

}  // namespace hm
