#include "collection/CalcParameter.h"
#include "collection/ChoiseTarget.h"
#include "collection/ConporsionSystem.h"
#include "collection/ExtracionParameter.h"
#include "collection/ItemNumber.h"
#include "collection/Itembool.h"
#include "collection/ParameterFromDatabase.h"
#include "collection/RareCheck.h"
#include "collection/SaleSystem.h"
#include "collection/ShopSystem.h"
#include "collection/TimeUpSet.h"
#include "platform/ClassRegistry.h"

namespace hm {

void registerCollectionClasses(ClassRegistry& registry) {
    registry.add<ConporsionSystem>(ClassKind::StateBehaviour);
    registry.add<ItemNumber>(ClassKind::StateBehaviour);
    registry.add<Itembool>(ClassKind::StateBehaviour);
    registry.add<RareCheck>(ClassKind::StateBehaviour);
    registry.add<ParameterFromDatabase>(ClassKind::StateBehaviour);
    registry.add<ExtracionParameter>(ClassKind::StateBehaviour);
    registry.add<ChoiseTarget>(ClassKind::StateBehaviour);
    registry.add<CalcParameter>(ClassKind::StateBehaviour);
    registry.add<ShopSystem>(ClassKind::StateBehaviour);
    registry.add<SaleSystem>(ClassKind::StateBehaviour);
    registry.add<TimeUpSet>(ClassKind::Command);
}

}  // namespace hm
