#include "collection/ShopSystem.h"

#include "data/InfoOfItem.h"
#include "platform/basics/SaturatedInt.h"

namespace hm {

int ShopSystem::Gain(int rare, bool reward) {
    // The bonus pays half as much again; every base value is even, so the bonus stays whole.
    switch (rare) {
        case 5: return reward ? 96 : 64;
        case 4: return reward ? 48 : 32;
        case 3: return reward ? 24 : 16;
        default: return reward ? 12 : 8;
    }
}

void ShopSystem::onStateBegin() {
    InfoOfItem item;
    item.ItemID = useParameter.value();
    item.impoter = impoter;
    const int rare = item.ItemRare();
    if (Flowchart* f = flowchart.get()) f->setInt("Itemrare", rare);
    // Taking the creature out of the stock is the graph's part, not this one's.
    ReisyuParameter.set(addSaturated(ReisyuParameter.value(), Gain(rare, rewardParameter.value())));
}

void ShopSystem::onStateLateUpdate() {
    // The graph leaves this state once the flowchart has answered; until then the shop keeps calling.
    if (Flowchart* f = flowchart.get()) f->sendMessage("buy");
}

}  // namespace hm
