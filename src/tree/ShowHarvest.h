// Shows a seed's harvest on the main screen's harvest card when its state begins: the creature got and
// whether it was the first of its kind. The card is found by its tag, as seeds outlive the screen.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ShowHarvest : public StateBehaviour {
    HM_CLASS(ShowHarvest)
public:
    std::string Tag = "HarvestCard";
    IntParameterReference ItemID;
    BoolParameterReference NewItem;

    template <class F> void fields(F& f) {
        f("Tag", Tag, "the harvest card's tag");
        f("ItemID", ItemID, "the creature harvested");
        f("NewItem", NewItem, "true when it is the first of its kind");
    }

    void onStateBegin() override;
};

}  // namespace hm
