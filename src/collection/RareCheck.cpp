/*
 * Fills a creature lookup with the id and the registry object and passes on the rarity it returns.
 */
#include "collection/RareCheck.h"

#include "data/InfoOfItem.h"

namespace hm {

void RareCheck::onStateBegin() {
    InfoOfItem item;
    item.ItemID = inParameter.value();
    item.impoter = impoter;
    outParameter.set(item.ItemRare());
}

}  // namespace hm
