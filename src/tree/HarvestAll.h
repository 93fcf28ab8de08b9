// Harvest every grown seed at once: a button that shows while at least `minimum` seeds are grown, and
// whose press asks each grown seed to harvest itself (its graph's own harvest, so every count, log and
// message is the same as a tap's). Seeds still growing are left alone.
#pragma once
#include <string>

#include "platform/input/Button.h"
#include "platform/core/Component.h"
#include "platform/basics/RuntimeOnly.h"

namespace hm {

class HarvestAll : public Component {
    HM_CLASS(HarvestAll)
public:
    Ref<Button> button;
    std::string Tag = "shoku";
    std::string ParameterName = "HarvestAll";
    int minimum = 2;

    template <class F> void fields(F& f) {
        f("button", button, "the button, shown while enough seeds are grown");
        f("Tag", Tag, "the tag every seed carries");
        f("ParameterName", ParameterName, "the boolean set on each grown seed to ask for its harvest");
        f("minimum", minimum, "the grown seeds from which the button shows");
    }

    void start() override;
    void update() override;
    void onDestroy() override;
    // The grown seeds not yet asked to harvest.
    int grownSeeds() const;
    // Asks every grown seed for its harvest.
    void harvestAll();

private:
    void showButton();
    struct Running {
        int clickId = 0;
        Ref<Button> listened;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm
