/*
 * Raises one stored time from machine readings and explicit holds alike, clamping each before
 * comparing.
 */
#include "platform/time/LatestTimeClock.h"

namespace hm {

DateTime LatestTimeClock::utcNow() const {
    const DateTime now = machine_.utcNow().clamped();
    if (now > latest_) latest_ = now;
    return latest_;
}

void LatestTimeClock::holdAtLeast(DateTime t) {
    t = t.clamped();
    if (t > latest_) latest_ = t;
}

}  // namespace hm
