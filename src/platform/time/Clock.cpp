/*
 * Converts the system clock's time since the Unix epoch into a tick-based date-time.
 */
#include "platform/time/Clock.h"

#include <chrono>

namespace hm {

DateTime SystemClock::utcNow() const {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return DateTime::fromUnixNanoseconds(ns.count());
}

}  // namespace hm
