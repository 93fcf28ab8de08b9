// What a seed's grow timer tells the save: when its grow time began and how long it is.
// The timer on the seed object (or in its graph below it) implements this; the holder looks for it there.
#pragma once
#include "platform/time/Time.h"

namespace hm {

class SeedTimerValues {
public:
    virtual ~SeedTimerValues() = default;
    // The timer's lastDateTime: when the seed's grow time began (UTC).
    virtual DateTime seedStartTime() const = 0;
    // The timer's RESPAWN_TIME: the seed's grow time in whole seconds.
    virtual int seedGrowSeconds() const = 0;
    // A re-created seed takes its saved timer back: the timer keeps these when it wakes instead of
    // starting afresh, so growth made before the save is not lost.
    virtual void restoreSeedTimer(DateTime start, int growSeconds) = 0;
};

}  // namespace hm
