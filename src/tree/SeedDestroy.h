// Removes the state machine's own object (a harvested seed) at the end of the frame.
#pragma once
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SeedDestroy : public StateBehaviour {
    HM_CLASS(SeedDestroy)
public:
    void onStateBegin() override;
};

}  // namespace hm
