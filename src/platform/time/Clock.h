// The UTC clock. The engine is handed one at start-up; tests hand it a ManualClock and never sleep.
#pragma once
#include "platform/time/Time.h"

namespace hm {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime utcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime utcNow() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::fromCivil(2026, 1, 1)) : now_(start) {}
    DateTime utcNow() const override { return now_; }
    void set(DateTime t) { now_ = t; }
    void advance(TimeSpan d) { now_ = now_ + d; }
    void advanceSeconds(double s) { advance(TimeSpan::fromSeconds(s)); }

private:
    DateTime now_;
};

}  // namespace hm
