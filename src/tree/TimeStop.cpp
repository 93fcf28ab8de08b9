#include "tree/TimeStop.h"

#include <set>

#include "platform/Engine.h"

namespace hm {

namespace {
// The stoppers of one engine whose state runs: time goes on only when the last of them lets go, so a
// question closed over another (or over a tutorial page) leaves the game stopped.
struct TimeHolders {
    std::set<const TimeStop*> holding;
};
}  // namespace

void TimeStop::onStateBegin() {
    engine().runState<TimeHolders>().holding.insert(this);
    running_.holding = true;
    engine().setTimeScale(0);
}

void TimeStop::onStateEnd() { release(); }

void TimeStop::onDestroy() {
    if (running_.holding && hasOwner()) release();
    running_.holding = false;
}

void TimeStop::release() {
    auto& holders = engine().runState<TimeHolders>().holding;
    holders.erase(this);
    running_.holding = false;
    if (holders.empty()) engine().setTimeScale(1);
}

}  // namespace hm
