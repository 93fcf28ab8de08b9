/*
 * Works out what a trade would pay and shows it as +N, without changing the stock or the orbs.
 * With a stock container show() totals the spare creatures through Duplicates; otherwise it prices
 * the one chosen creature. Both ways use ShopSystem::Gain, so the offer follows the shop's own
 * rates.
 */
#include "collection/TradeOffer.h"

#include <algorithm>
#include <cstdint>


#include "collection/ShopSystem.h"
#include "data/InfoOfItem.h"
#include "platform/basics/SaturatedInt.h"

namespace hm {

namespace {
int rarityOf(int id, GameObjectRef impoter) {
    InfoOfItem item;
    item.ItemID = id;
    item.impoter = impoter;
    return item.ItemRare();
}
}  // namespace

TradeTotal TradeOffer::Duplicates(const hm::ParameterContainer& stock, const std::string& keyword, int end,
                                  GameObjectRef impoter, bool reward) {
    TradeTotal total;
    for (int id = 1; id <= end; ++id) {
        int held = 0;
        if (!stock.tryGetInt(keyword + std::to_string(id), held) || held <= 1) continue;
        // One of each kind stays: 4 held of rarity 5 gives 3 to trade, which pay 3 × 96 = 288 orbs
        // with the bonus.
        const int extra = held - 1;
        total.creatures = addSaturated(total.creatures, extra);
        const int each = ShopSystem::Gain(rarityOf(id, impoter), reward);
        // A sum over 48 kinds of large counts must not wrap: it stops at the largest count of orbs.
        const int64_t pay = std::min<int64_t>(int64_t(extra) * each, INT_MAX);
        total.orbs = addSaturated(total.orbs, int(pay));
    }
    return total;
}

void TradeOffer::show() {
    const bool reward = rewardParameter.value();
    int creatures = 0;
    int orbs = 0;
    // A stock container takes precedence, and useParameter is then not read.
    if (hm::ParameterContainer* stock = tentacleParameterContainer.get()) {
        const TradeTotal total = Duplicates(*stock, keyword, end, impoter, reward);
        creatures = total.creatures;
        orbs = total.orbs;
    } else if (const int id = useParameter.value(); id > 0) {
        creatures = 1;
        orbs = ShopSystem::Gain(rarityOf(id, impoter), reward);
    }
    if (countParameter.valid()) countParameter.set(creatures);
    if (RichText* t = Text.get()) {
        const std::string shown = creatures > 0 ? "+" + std::to_string(orbs) : "";
        // show() runs on every update, so the label is set only when its text differs.
        if (t->text != shown) t->setText(shown);
    }
}

}  // namespace hm
