// A flowchart command that asks the store for a review, then lets the flowchart go on.
#pragma once
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowInReview : public Command {
    HM_CLASS(FlowInReview)
public:
    void onEnter() override;
};

}  // namespace hm
