/*
 * Adds the tree's components and state behaviours to the class registry it is handed, one call for
 * each class, and keeps no state of its own.
 */
#include "platform/core/ClassRegistry.h"
#include "tree/HarvestAll.h"
#include "tree/HarvestCard.h"
#include "tree/LoadMainObject.h"
#include "tree/SeedAutoGlow.h"
#include "tree/SeedDestroy.h"
#include "tree/SeedGetEffect.h"
#include "tree/SeedGetImage.h"
#include "tree/SeedGrownTransition.h"
#include "tree/SeedImageShow.h"
#include "tree/ShowHarvest.h"
#include "tree/TimeCheck.h"
#include "tree/TimeClock.h"
#include "tree/TimeSeed.h"
#include "tree/TimeStop.h"
#include "tree/TreeTapEffect.h"
#include "tree/WoodEventImage.h"
#include "tree/WoodImage.h"
#include "tree/WoodLevelUP.h"
#include "tree/WoodSystem.h"
#include "tree/WoodUIRefresh.h"
#include "tree/shokuManager.h"

namespace hm {

// The kind follows the base class: WoodImage derives from Component and takes the default, while
// WoodLevelUP derives from StateBehaviour and has to say so. A new class needs its header included
// above and a call here.
void registerTreeClasses(ClassRegistry& registry) {
    registry.add<WoodSystem>();
    registry.add<TreeTapEffect>();
    // No header above bears this class's name; its declaration comes in through one of the others,
    // so check for it before dropping an include.
    registry.add<RemoveAfterStrip>();
    registry.add<SeedGetEffect>(ClassKind::StateBehaviour);
    registry.add<shokuManager>();
    registry.add<WoodImage>();
    registry.add<WoodEventImage>();
    registry.add<LoadMainObject>();
    registry.add<TimeSeed>(ClassKind::StateBehaviour);
    registry.add<TimeCheck>(ClassKind::StateBehaviour);
    registry.add<SeedGetImage>(ClassKind::StateBehaviour);
    registry.add<SeedAutoGlow>(ClassKind::StateBehaviour);
    registry.add<TimeClock>(ClassKind::StateBehaviour);
    registry.add<TimeStop>(ClassKind::StateBehaviour);
    registry.add<WoodLevelUP>(ClassKind::StateBehaviour);
    registry.add<SeedImageShow>(ClassKind::StateBehaviour);
    registry.add<SeedDestroy>(ClassKind::StateBehaviour);
    registry.add<SeedGrownTransition>(ClassKind::StateBehaviour);
    registry.add<HarvestCard>();
    registry.add<HarvestAll>();
    registry.add<ShowHarvest>(ClassKind::StateBehaviour);
    registry.add<WoodUIRefresh>(ClassKind::StateBehaviour);
}

}  // namespace hm
