#include "tree/TimeStop.h"

#include "platform/Engine.h"

namespace hm {

void TimeStop::onStateBegin() {
    running_.stopped = true;
    engine().setTimeScale(0);
}

void TimeStop::onStateEnd() {
    running_.stopped = false;
    engine().setTimeScale(1);
}

void TimeStop::onDestroy() {
    if (running_.stopped && hasOwner()) engine().setTimeScale(1);
    running_.stopped = false;
}

}  // namespace hm
