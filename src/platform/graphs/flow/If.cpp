/*
 * A true If simply lets the flow run on into its branch, and a false one jumps. With If at 0, Else
 * at 2 and End at 4, a false If continues at 3, while a true branch that reaches the Else
 * continues at 5.
 */
#include "platform/graphs/flow/If.h"

#include "platform/graphs/flow/Flowchart.h"

namespace hm {

bool If::holds() const {
    Flowchart* f = flowchart();
    if (!f) return false;
    switch (type) {
        case FlowVariableType::Int: return compareValues(f->getInt(variable), comparison, intValue);
        case FlowVariableType::Bool: return compareValues(f->getBool(variable), comparison, boolValue);
        case FlowVariableType::String: return compareValues(f->getString(variable), comparison, stringValue);
    }
    return false;
}

void If::onEnter() {
    if (holds()) {
        continueFlow();
        return;
    }
    // Past the Else marker itself, or past the End.
    const int close = flowchart()->matchingClose(*this, true);
    continueAt(close + 1);
}

void Else::onEnter() {
    const int end = flowchart()->matchingClose(*this, false);
    continueAt(end + 1);
}

}  // namespace hm
