#include "platform/ClassRegistry.h"
#include "tree/SeedAutoGlow.h"
#include "tree/SeedDestroy.h"
#include "tree/SeedGetImage.h"
#include "tree/TimeClock.h"
#include "tree/TimeSeed.h"
#include "tree/TimeStop.h"
#include "tree/WoodSystem.h"
#include "tree/shokuManager.h"

namespace hm {

void registerTreeClasses(ClassRegistry& registry) {
    registry.add<WoodSystem>();
    registry.add<shokuManager>();
    registry.add<TimeSeed>(ClassKind::StateBehaviour);
    registry.add<SeedGetImage>(ClassKind::StateBehaviour);
    registry.add<SeedAutoGlow>(ClassKind::StateBehaviour);
    registry.add<TimeClock>(ClassKind::StateBehaviour);
    registry.add<TimeStop>(ClassKind::StateBehaviour);
    registry.add<SeedDestroy>(ClassKind::StateBehaviour);
}

}  // namespace hm
