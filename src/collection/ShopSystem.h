// The shop: trades one creature for spirit orbs by its rarity, more while the video bonus runs.
#pragma once
#include "platform/GameObject.h"
#include "platform/ParameterReference.h"
#include "platform/Ref.h"
#include "platform/flow/Flowchart.h"
#include "platform/fsm/StateBehaviour.h"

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
        f("useParameter", useParameter);
        f("ReisyuParameter", ReisyuParameter);
        f("rewardParameter", rewardParameter);
        f("impoter", impoter);
        f("flowchart", flowchart);
    }

    // The orbs one creature of this rarity fetches, with or without the bonus.
    static int Gain(int rare, bool reward);

    void onStateBegin() override;
    void onStateLateUpdate() override;
};

}  // namespace hm
