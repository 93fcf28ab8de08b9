// What a seed's grow timer tells the save: when its grow time began and how long it is.
// The timer component on the seed object implements this; the holder finds it with getComponent.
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
