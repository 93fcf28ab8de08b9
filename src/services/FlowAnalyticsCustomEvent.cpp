/*
 * Sends the one-entry event on entry, then continues the flowchart whether or not an analytics
 * service exists; without one it logs an error.
 */
#include "services/FlowAnalyticsCustomEvent.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm {

void FlowAnalyticsCustomEvent::onEnter() {
    dictionary[Key] = Check;
    if (auto* analytics = engine().service<AnalyticsService>()) analytics->customEvent(CustomName, dictionary);
    else engine().log().error("FlowAnalyticsCustomEvent on " + gameObject().path() + ": no analytics service");
    continueFlow();
}

}  // namespace hm
