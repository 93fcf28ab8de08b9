// Shows a seed's remaining grow time as minutes and seconds, with the hours in front when an hour or
// more is left, from when its state begins and at every frame while it lasts: two labels of one seed
// (the feeding screen's and the bottom strip's) then change to the next second on the same frame,
// whenever each began.
// Seeds outlive the screen whose label they write to; with TimeTextTag set, the label is looked up by
// that tag at each showing, so seeds dropped before the screen was last loaded still find today's label.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TimeCheck : public StateBehaviour {
    HM_CLASS(TimeCheck)
public:
    Ref<RichText> TimeText;
    GameObjectParameterReference SeedParameter;
    std::string TimeTextTag;

    template <class F> void fields(F& f) {
        f("TimeText", TimeText, "the label that shows the time left");
        f("SeedParameter", SeedParameter, "the parameter holding the seed whose time is shown");
        f("TimeTextTag", TimeTextTag, "when set, the label is found by this tag at each showing instead");
    }

    void onStateBegin() override { show(); }
    void onStateUpdate() override { show(); }
    const std::string& shown() const { return remainingTime; }

private:
    void show();
    std::string remainingTime;
};

}  // namespace hm
