// Refreshes the tree's level and hit-point display after a tap or a level-up.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class WoodUIRefresh : public StateBehaviour {
    HM_CLASS(WoodUIRefresh)
public:
    GameObjectRef woods;

    template <class F> void fields(F& f) {
        f("woods", woods, "the tree object whose level and hit-point display is refreshed");
    }

    void onStateBegin() override;
};

}  // namespace hm
