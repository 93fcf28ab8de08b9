// How much of the encyclopedia is found: the flags set among keyword1 .. keyword`end`, shown as
// "found/end" (35/48). Counted as its state begins, which is when the encyclopedia opens.
#pragma once
#include <string>

#include "platform/params/ParameterContainer.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class FoundCount : public StateBehaviour {
    HM_CLASS(FoundCount)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    std::string keyword = "Item";
    int end = 48;
    Ref<RichText> Text;

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, "the encyclopedia's flags");
        f("keyword", keyword, "the flag name before the id (Item: Item12, Sprit: Sprit3)");
        f("end", end, "the number of entries, the highest id counted");
        f("Text", Text, "shows found/end");
    }

    // The flags set among keyword1 .. keyword`end`; a flag the container lacks counts as not found.
    static int Found(const hm::ParameterContainer& flags, const std::string& keyword, int end);

    void onStateBegin() override;
};

}  // namespace hm
