/*
 * Changes one flowchart variable, then continues the block even when there is no flowchart or the
 * set changes nothing, so the flow does not hang.
 */
#include "platform/graphs/flow/SetVariable.h"

#include "platform/basics/SaturatedInt.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

void SetVariable::onEnter() {
    if (Flowchart* f = flowchart()) {
        switch (type) {
            case FlowVariableType::Int: {
                const int now = f->getInt(variable);
                const int v = intValue.value();
                // Add and Subtract start from the value just read: 3 with Subtract 5 stores -2.
                // Bool and String ignore the operation.
                f->setInt(variable, operation == SetOperation::Add        ? addSaturated(now, v)
                                    : operation == SetOperation::Subtract ? subtractSaturated(now, v)
                                                                          : v);
                break;
            }
            case FlowVariableType::Bool: f->setBool(variable, boolValue.value()); break;
            case FlowVariableType::String: f->setString(variable, stringValue.value()); break;
        }
    }
    continueFlow();
}

}  // namespace hm
