// Follows its link once the state has run for a number of seconds of scaled time (the engine's
// deltaTime, so a time scale of 0 holds it). Tested at each update, so it waits at least one frame.
#pragma once
#include "platform/core/Engine.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TimeTransition : public StateBehaviour {
    HM_CLASS(TimeTransition)
public:
    FlexibleFloat seconds{1.0f};
    StateLink nextState;

    template <class F> void fields(F& f) {
        f("seconds", seconds, "seconds of scaled time in the state before moving on");
        f("nextState", nextState, "the state to move to");
    }

    void onStateBegin() override { running_.elapsed = 0; }
    void onStateUpdate() override {
        running_.elapsed += engine().deltaTime();
        if (running_.elapsed >= double(seconds.value())) transition(nextState);
    }
    double elapsed() const { return running_.elapsed; }

private:
    struct Running {
        double elapsed = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm
