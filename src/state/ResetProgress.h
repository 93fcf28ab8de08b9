// Completes a deletion of the player's progress when its state begins, after FormatData (through its
// flowchart command) has reset the five containers, so that the game plays on as from a first start: the
// values a first start begins from are put back (the tree at level 1), the seeds out and the harvest log
// are gone, the save time is now (so no seeds are owed for the time before), and the result is saved at
// once, so a reset is not undone by the app being killed. Then the screen is loaded afresh. The player's
// settings file is kept.
#pragma once
#include <string>
#include <vector>

#include "platform/params/ParameterContainer.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

struct StartValue {
    Ref<ParameterContainer> container;
    std::string name;
    int value = 0;
    template <class F> void fields(F& f) {
        f("container", container, "the container holding the value");
        f("name", name, "the integer parameter to set");
        f("value", value, "the value a first start begins from");
    }
};

class ResetProgress : public StateBehaviour {
    HM_CLASS(ResetProgress)
public:
    // Integers that a first start does not begin at 0 (the tree's "WoodsLevel" 1).
    std::vector<StartValue> startValues;
    // The screen loaded in place of the loaded ones afterwards; empty for none.
    std::string screen = "main";

    template <class F> void fields(F& f) {
        f("startValues", startValues, "integers a first start does not begin at 0 (the tree at WoodsLevel 1)");
        f("screen", screen, "the screen loaded afterwards; empty for none");
    }

    void onStateBegin() override;
};

}  // namespace hm
