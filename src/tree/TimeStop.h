// Stops scaled time while its state runs (animations pause; seeds, on the UTC clock, go on growing).
#pragma once
#include "platform/graphs/fsm/StateBehaviour.h"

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
    // Lets time go on if this stopper was the last to hold it. Holding is being among the engine's
    // holders, so a clone, never among them, releases nothing.
    void release();
};

}  // namespace hm
