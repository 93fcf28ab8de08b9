#include "collection/DuplicateTrade.h"

#include "collection/TradeOffer.h"
#include "platform/basics/SaturatedInt.h"

namespace hm {

void DuplicateTrade::onStateBegin() {
    hm::ParameterContainer* stock = tentacleParameterContainer.get();
    if (!stock) return;
    // Paid from the same sum the offer showed, so what was shown is what comes.
    const TradeTotal total = TradeOffer::Duplicates(*stock, keyword, end, impoter, rewardParameter.value());
    if (total.creatures == 0) return;
    for (int id = 1; id <= end; ++id) {
        const std::string name = keyword + std::to_string(id);
        int held = 0;
        if (stock->tryGetInt(name, held) && held > 1) stock->setInt(name, 1);
    }
    ReisyuParameter.set(addSaturated(ReisyuParameter.value(), total.orbs));
}

}  // namespace hm
