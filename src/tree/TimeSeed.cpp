/*
 * Compares the time since a stored start with a grow time in seconds. Nothing is counted per
 * frame, so time spent with the app closed counts as well.
 */
#include "tree/TimeSeed.h"
#include "state/ObjectParameters.h"

#include "platform/core/Engine.h"

namespace hm {

void TimeSeed::onStateAwake() {
    SetMiniTime();
    SetMaxTime();
    // A seed brought back from the save goes on with the timer it had.
    if (restored_) return;
    lastDateTime_ = engine().utcNow();
    respawnTime_ = engine().random().rangeInt(min, max);
}

void TimeSeed::restoreSeedTimer(DateTime start, int growSeconds) {
    lastDateTime_ = start;
    respawnTime_ = growSeconds;
    // Keeps a later awake from drawing a new grow time over the saved one.
    restored_ = true;
}

void TimeSeed::onStateUpdate() {
    if (GetTimeSpan() >= TimeSpan::fromSeconds(respawnTime_)) BoolParameter.set(true);
}

TimeSpan TimeSeed::GetTimeSpan() {
    timeSpan = engine().utcNow() - lastDateTime_;
    return timeSpan;
}

// With a grow time of 90 seconds, 30 seconds after the start gives 60, and 100 seconds after gives
// -10.
TimeSpan TimeSeed::GetLimitTime() { return TimeSpan::fromSeconds(respawnTime_) - GetTimeSpan(); }

void TimeSeed::SetMiniTime() {
    min = 0;
    if (ParameterContainer* p = parameterContainer.get()) p->tryGetInt(ObjectParameters::WoodTimeUnder, min);
}

void TimeSeed::SetMaxTime() {
    max = 0;
    if (ParameterContainer* p = parameterContainer.get()) p->tryGetInt(ObjectParameters::WoodTimeUpper, max);
}

}  // namespace hm
