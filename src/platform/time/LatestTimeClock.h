// The game's UTC clock over the machine's: it never goes back and never leaves the range a date-time
// has. A clock set back holds the game at the latest time it has seen (time already counted is not
// counted again when the clock comes forward); a clock past the year 9999 stands at its last tick.
#pragma once
#include "platform/time/Clock.h"

namespace hm {

class LatestTimeClock final : public Clock {
public:
    explicit LatestTimeClock(const Clock& machine) : machine_(machine) {}

    DateTime utcNow() const override;
    // Holds the clock at `t` at least, e.g. the latest time a saved game has seen.
    void holdAtLeast(DateTime t);
    // The latest time answered so far.
    DateTime latest() const { return latest_; }

private:
    const Clock& machine_;
    mutable DateTime latest_;
};

}  // namespace hm
