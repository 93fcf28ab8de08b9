#include "tree/TimeStop.h"

#include "platform/Engine.h"

namespace hm {

void TimeStop::onStateBegin() { engine().setTimeScale(0); }
void TimeStop::onStateEnd() { engine().setTimeScale(1); }

}  // namespace hm
