// Copies a boolean parameter into a flowchart's boolean variable, then goes on.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

// Reads the parameter when the command is entered and stores it under the keyword in the chart. It
// is a single copy: later changes of the parameter reach the chart only when the command runs
// again.
class FlowSetBool : public Command {
    HM_CLASS(FlowSetBool)
public:
    BoolParameterReference BoolParameter;
    Ref<Flowchart> flowchart;
    std::string keyword;
    template <class F> void fields(F& f) {
        f("BoolParameter", BoolParameter, "the parameter whose value is copied");
        f("flowchart", flowchart, "the flowchart that gets it");
        f("keyword", keyword, "the flowchart's boolean variable set");
    }

    void onEnter() override {
        // Without a chart the copy is skipped, but the flow still goes on.
        if (Flowchart* chart = flowchart.get()) chart->setBool(keyword, BoolParameter.value());
        continueFlow();
    }
};

}  // namespace hm
