#include "tree/TimeStop.h"

#include "platform/Engine.h"

namespace hm {

void TimeStop::onStateBegin() {
    stopped_ = true;
    engine().setTimeScale(0);
}

void TimeStop::onStateEnd() {
    stopped_ = false;
    engine().setTimeScale(1);
}

void TimeStop::onDestroy() {
    if (stopped_ && hasOwner()) engine().setTimeScale(1);
    stopped_ = false;
}

}  // namespace hm
