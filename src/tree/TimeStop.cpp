#include "tree/TimeStop.h"

#include <set>

#include "platform/core/Engine.h"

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
    engine().setTimeScale(0);
}

void TimeStop::onStateEnd() { release(); }

void TimeStop::onDestroy() {
    if (hasOwner() && engine().runState<TimeHolders>().holding.count(this)) release();
}

void TimeStop::release() {
    auto& holders = engine().runState<TimeHolders>().holding;
    holders.erase(this);
    if (holders.empty()) engine().setTimeScale(1);
}

}  // namespace hm
