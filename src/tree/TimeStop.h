// Stops scaled time while its state runs (animations pause; seeds, on the UTC clock, go on growing).
#pragma once
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class TimeStop : public StateBehaviour {
    HM_CLASS(TimeStop)
public:
    void onStateBegin() override;
    // Back to normal speed, whatever the speed was before, once no other stopper holds time.
    void onStateEnd() override;
    // Its screen unloaded while the state ran (a question closed by leaving the screen): a state that
    // never ends would leave the whole game stopped.
    void onDestroy() override;

private:
    void release();
    // A clone holds nothing, so it releases nothing.
    struct Running {
        bool holding = false;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm
