// In the shop, what a trade would pay before it is made: the orbs for the chosen creature, or with a
// stock container, the orbs for every creature held more than once (one of each kept) and how many go.
// Worked out again each frame of its state, so the video bonus starting or ending shows at once.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// The creatures a duplicates trade takes and the orbs it pays.
struct TradeTotal {
    int creatures = 0;
    int orbs = 0;
};

class TradeOffer : public StateBehaviour {
    HM_CLASS(TradeOffer)
public:
    IntParameterReference useParameter;
    Ref<hm::ParameterContainer> tentacleParameterContainer;
    std::string keyword = "Item";
    int end = 48;
    BoolParameterReference rewardParameter;
    GameObjectRef impoter;
    Ref<RichText> Text;
    IntParameterReference countParameter;

    template <class F> void fields(F& f) {
        f("useParameter", useParameter, "the creature whose trade is shown (without a stock container)");
        f("tentacleParameterContainer", tentacleParameterContainer,
          "the held counts: with it, the offer is every creature held more than once, one of each kept");
        f("keyword", keyword, "the count name before the id (Item: Item12)");
        f("end", end, "the highest creature id looked at");
        f("rewardParameter", rewardParameter, "true while the rewarded-video bonus runs");
        f("impoter", impoter, "the object holding the table registry, for the rarities");
        f("Text", Text, "shows the orbs the trade pays, as +N");
        f("countParameter", countParameter, "receives how many creatures the trade takes");
    }

    // Every count above one, from id 1 to `end`, paid as the shop pays each creature.
    static TradeTotal Duplicates(const hm::ParameterContainer& stock, const std::string& keyword, int end,
                                 GameObjectRef impoter, bool reward);

    void onStateBegin() override { show(); }
    void onStateUpdate() override { show(); }

private:
    void show();
};

}  // namespace hm
