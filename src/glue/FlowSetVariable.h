// Copies an integer parameter into a flowchart's integer variable, then goes on.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

// Reads the integer when the command is entered and stores it under the keyword in the chart. The
// copy is made once per run, so the variable does not follow the parameter afterwards.
class FlowSetVariable : public Command {
    HM_CLASS(FlowSetVariable)
public:
    IntParameterReference intParameter;
    Ref<Flowchart> flowchart;
    std::string keyword;
    template <class F> void fields(F& f) {
        f("intParameter", intParameter, "the parameter whose value is copied");
        f("flowchart", flowchart, "the flowchart that gets it");
        f("keyword", keyword, "the flowchart's integer variable set");
    }

    void onEnter() override {
        // The chart written is the referenced one, and with none the command only continues.
        if (Flowchart* chart = flowchart.get()) chart->setInt(keyword, intParameter.value());
        continueFlow();
    }
};

}  // namespace hm
