// Sends a message to a flowchart when its state begins.
#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SendFlowMessage : public StateBehaviour {
    HM_CLASS(SendFlowMessage)
public:
    Ref<Flowchart> flowchart;
    std::string message;
    template <class F> void fields(F& f) {
        f("flowchart", flowchart, "the flowchart told");
        f("message", message, FieldKind::message(), "the message sent; the block waiting for it runs");
    }

    void onStateBegin() override {
        // The reference is resolved at each state begin; when it yields no flowchart the message
        // is dropped and the state carries on. The message is passed on as it stands, with no
        // check for an empty one.
        if (Flowchart* chart = flowchart.get()) chart->sendMessage(message);
    }
};

}  // namespace hm
