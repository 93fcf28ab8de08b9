// The shop's trade of duplicates: every creature held more than once goes for orbs, one of each kept,
// each paid as a single trade pays it (with the video bonus while it runs).
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class DuplicateTrade : public StateBehaviour {
    HM_CLASS(DuplicateTrade)
public:
    Ref<hm::ParameterContainer> tentacleParameterContainer;
    std::string keyword = "Item";
    int end = 48;
    IntParameterReference ReisyuParameter;
    BoolParameterReference rewardParameter;
    GameObjectRef impoter;

    template <class F> void fields(F& f) {
        f("tentacleParameterContainer", tentacleParameterContainer, "the held counts, each brought down to one");
        f("keyword", keyword, "the count name before the id (Item: Item12)");
        f("end", end, "the highest creature id traded");
        f("ReisyuParameter", ReisyuParameter, "the player's spirit orbs, raised by what the trade pays");
        f("rewardParameter", rewardParameter, "true while the rewarded-video bonus runs (half as much again)");
        f("impoter", impoter, "the object holding the table registry, for the rarities");
    }

    void onStateBegin() override;
};

}  // namespace hm
