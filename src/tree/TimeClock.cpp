/*
 * Sets the flag before looking at the template, so it is raised even without one.
 */
#include "tree/TimeClock.h"

#include "platform/core/Engine.h"

namespace hm {

void TimeClock::onStateBegin() {
    BoolParameter.set(true);
    if (!Template) return;
    GameObject& made = engine().instantiate(*Template);
    engine().dontDestroyOnLoad(made);
}

}  // namespace hm
