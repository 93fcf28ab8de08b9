/*
 * Looks the card up at each harvest and adds the result to it; without a card, nothing is shown.
 */
#include "tree/ShowHarvest.h"

#include "platform/core/Engine.h"
#include "tree/HarvestCard.h"

namespace hm {

void ShowHarvest::onStateBegin() {
    GameObject* holder = engine().findWithTag(Tag);
    HarvestCard* card = holder ? holder->getComponent<HarvestCard>() : nullptr;
    if (card) card->add(ItemID.value(), NewItem.value());
}

}  // namespace hm
