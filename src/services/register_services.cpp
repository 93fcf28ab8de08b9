/*
 * Enters this group's components, state behaviours and flowchart commands in the class registry.
 */
#include "platform/core/ClassRegistry.h"
#include "services/Addformat.h"
#include "services/AnalyticsEndGames.h"
#include "services/FlowAnalyticsCustomEvent.h"
#include "services/FlowInReview.h"
#include "services/InReview.h"
#include "services/RequestIDFA.h"
#include "services/ShereButton.h"
#include "services/StateTVrewardTime.h"
#include "services/StateVideoAds.h"
#include "services/TVrewardController.h"

namespace hm {

// The kind given has to fit the class's base, as with Command for the flowchart commands; entries
// without one take the default of add(). A new class needs both its include above and an entry
// here.
void registerServicesClasses(ClassRegistry& registry) {
    registry.add<TVrewardController>(ClassKind::Component);
    registry.add<Addformat>();
    registry.add<StateVideoAds>(ClassKind::StateBehaviour);
    registry.add<StateTVrewardTime>(ClassKind::StateBehaviour);
    registry.add<AnalyticsEndGames>();
    registry.add<FlowAnalyticsCustomEvent>(ClassKind::Command);
    registry.add<ShereButton>();
    registry.add<InReview>();
    registry.add<FlowInReview>(ClassKind::Command);
    registry.add<RequestIDFA>(ClassKind::Command);
}

}  // namespace hm
