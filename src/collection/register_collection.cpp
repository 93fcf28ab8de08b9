/*
 * Makes the collection classes known to a class registry, each with the kind of graph element it
 * is. The single function takes the registry by reference and adds one class per call, naming it
 * as a template argument, so the class's header has to be included here. The kind follows how a
 * class is run: shokuDictionary is a StateBehaviour and works from onStateBegin, while
 * ZukanContentsCopy is a Command and works from onEnter.
 */
#include "collection/CalcParameter.h"
#include "collection/ChoiseTarget.h"
#include "collection/ChosenMark.h"
#include "collection/ConporsionSystem.h"
#include "collection/ExtracionParameter.h"
#include "collection/FoundCount.h"
#include "collection/ItemCount.h"
#include "collection/ItemNumber.h"
#include "collection/Itembool.h"
#include "collection/ParameterFromDatabase.h"
#include "collection/RareCheck.h"
#include "collection/SaleSystem.h"
#include "collection/ShopSystem.h"
#include "collection/TimeUpSet.h"
#include "collection/TradeOffer.h"
#include "collection/DestoryContents.h"
#include "collection/DuplicateTrade.h"
#include "collection/ItemText.h"
#include "collection/KillChild.h"
#include "collection/MadeFromText.h"
#include "collection/MemoryContents.h"
#include "collection/ScrollContentsCopy.h"
#include "collection/ScrollContentsSeed.h"
#include "collection/SetSpriteData.h"
#include "collection/SetSpritDataBase.h"
#include "collection/StoryContentsCopy.h"
#include "collection/ZukanContentsCopy.h"
#include "collection/shokuDictionary.h"
#include "collection/storyDictionary.h"
#include "platform/core/ClassRegistry.h"

namespace hm {

// A new collection class needs both an include above and a line here. Helper types such as the
// setItem enum are not added, since they are used as field values and not placed in a graph.
void registerCollectionClasses(ClassRegistry& registry) {
    registry.add<ConporsionSystem>(ClassKind::StateBehaviour);
    registry.add<ItemNumber>(ClassKind::StateBehaviour);
    registry.add<ItemCount>(ClassKind::StateBehaviour);
    registry.add<Itembool>(ClassKind::StateBehaviour);
    registry.add<RareCheck>(ClassKind::StateBehaviour);
    registry.add<ParameterFromDatabase>(ClassKind::StateBehaviour);
    registry.add<ExtracionParameter>(ClassKind::StateBehaviour);
    registry.add<ChoiseTarget>(ClassKind::StateBehaviour);
    registry.add<CalcParameter>(ClassKind::StateBehaviour);
    registry.add<ShopSystem>(ClassKind::StateBehaviour);
    registry.add<SaleSystem>(ClassKind::StateBehaviour);
    registry.add<TradeOffer>(ClassKind::StateBehaviour);
    registry.add<DuplicateTrade>(ClassKind::StateBehaviour);
    registry.add<ChosenMark>(ClassKind::StateBehaviour);
    // The kinds are not sorted into two blocks: five commands start here and StateBehaviour
    // resumes at MemoryContents, so set the kind line by line when inserting a class.
    registry.add<TimeUpSet>(ClassKind::Command);
    registry.add<ZukanContentsCopy>(ClassKind::Command);
    registry.add<ScrollContentsCopy>(ClassKind::Command);
    registry.add<StoryContentsCopy>(ClassKind::Command);
    registry.add<DestoryContents>(ClassKind::Command);
    registry.add<MemoryContents>(ClassKind::StateBehaviour);
    registry.add<ScrollContentsSeed>(ClassKind::StateBehaviour);
    registry.add<KillChild>(ClassKind::StateBehaviour);
    // Fills a page much as ZukanContentsCopy fills a list, yet it derives from StateBehaviour, so
    // it takes that kind.
    registry.add<shokuDictionary>(ClassKind::StateBehaviour);
    registry.add<MadeFromText>(ClassKind::StateBehaviour);
    registry.add<FoundCount>(ClassKind::StateBehaviour);
    registry.add<storyDictionary>(ClassKind::StateBehaviour);
    registry.add<ItemText>(ClassKind::StateBehaviour);
    registry.add<SetSpritDataBase>(ClassKind::StateBehaviour);
    registry.add<SetSpriteData>(ClassKind::StateBehaviour);
}

}  // namespace hm
