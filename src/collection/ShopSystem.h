// The shop: trades one creature for spirit orbs by its rarity, more while the video bonus runs.
#pragma once
#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ShopSystem : public StateBehaviour {
    HM_CLASS(ShopSystem)
public:
    IntParameterReference useParameter;
    IntParameterReference ReisyuParameter;
    BoolParameterReference rewardParameter;
    GameObjectRef impoter;
    Ref<Flowchart> flowchart;

    template <class F> void fields(F& f) {
        f("useParameter", useParameter, "the id of the creature traded");
        f("ReisyuParameter", ReisyuParameter, "the player's spirit orbs, raised by the creature's rarity");
        f("rewardParameter", rewardParameter, "true while the rewarded-video bonus runs (half as much again)");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the rarity");
        f("flowchart", flowchart, "receives Itemrare and the message buy");
    }

    // The orbs one creature of this rarity fetches, with or without the bonus.
    static int Gain(int rare, bool reward);

    void onStateBegin() override;
    void onStateLateUpdate() override;
};

}  // namespace hm
