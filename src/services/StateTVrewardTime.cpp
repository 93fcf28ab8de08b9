/*
 * Passes the start of the state on to the referenced controller, or logs an error when the
 * reference is empty.
 */
#include "services/StateTVrewardTime.h"

#include "platform/core/Engine.h"

namespace hm {

void StateTVrewardTime::onStateBegin() {
    if (TVrewardController* c = controller.get()) c->SetTVrewardTime();
    else engine().log().error("StateTVrewardTime: no video button controller; the reward is not recorded");
}

}  // namespace hm
