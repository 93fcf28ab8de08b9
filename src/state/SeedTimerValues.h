// What a seed's grow timer tells the save: when its grow time began and how long it is.
// The timer on the seed object (or in its graph below it) implements this; the holder looks for it there.
#pragma once
#include "platform/Time.h"

namespace hm {

class SeedTimerValues {
public:
    virtual ~SeedTimerValues() = default;
    // The timer's lastDateTime: when the seed's grow time began (UTC).
    virtual DateTime seedStartTime() const = 0;
    // The timer's RESPAWN_TIME: the seed's grow time in whole seconds.
    virtual int seedGrowSeconds() const = 0;
};

}  // namespace hm
