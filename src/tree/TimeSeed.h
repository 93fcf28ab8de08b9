// A seed's grow timer, on the UTC clock: draws the grow time when it wakes, marks the seed grown after it.
#pragma once
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"
#include "platform/time/Time.h"
#include "state/SeedTimerValues.h"
#include "state/ObjectParameters.h"

namespace hm {

class TimeSeed : public StateBehaviour, public SeedTimerValues {
    HM_CLASS(TimeSeed)
public:
    Ref<ParameterContainer> parameterContainer;
    int min = 0;
    int max = 0;
    BoolParameterReference BoolParameter;

    template <class F> void fields(F& f) {
        f("parameterContainer", parameterContainer, ObjectParameters::tree,
          "the container with WoodTimeUnder and WoodTimeUpper");
        f("min", min, "shortest grow time, seconds; taken from WoodTimeUnder at awake");
        f("max", max, "grow times stay below this, seconds; taken from WoodTimeUpper at awake");
        f("BoolParameter", BoolParameter, "the seed's grown flag (TimeUP), set once the grow time has passed");
    }

    // The grow time in whole seconds, and when it began.
    int RESPAWN_TIME() const { return respawnTime_; }
    void RESPAWN_TIME(int seconds) { respawnTime_ = seconds; }
    DateTime lastDateTime() const { return lastDateTime_; }
    void lastDateTime(DateTime t) { lastDateTime_ = t; }

    void onStateAwake() override;
    void onStateUpdate() override;

    TimeSpan GetTimeSpan();
    // Negative once the seed has grown.
    TimeSpan GetLimitTime();
    void SetMiniTime();
    void SetMaxTime();

    // What the save keeps of the timer.
    DateTime seedStartTime() const override { return lastDateTime_; }
    int seedGrowSeconds() const override { return respawnTime_; }
    void restoreSeedTimer(DateTime start, int growSeconds) override;

private:
    int respawnTime_ = 0;
    DateTime lastDateTime_;
    bool restored_ = false;
    TimeSpan timeSpan;
};

}  // namespace hm
