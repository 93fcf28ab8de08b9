// Puts a fixed text on the rich text label found by its tag, when its state begins: for seeds, which
// outlive the screen whose label they write to (a seed whose time showing ends empties the time label).
#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TaggedText : public StateBehaviour {
    HM_CLASS(TaggedText)
public:
    std::string Tag;
    std::string Tex;
    template <class F> void fields(F& f) {
        f("Tag", Tag, "the tag of the label's object, found at each showing");
        f("Tex", Tex, "the text it shows");
    }

    void onStateBegin() override {
        if (GameObject* o = engine().findWithTag(Tag))
            if (auto* label = o->getComponent<RichText>()) label->setText(Tex);
    }
};

}  // namespace hm
