// Puts a fixed text on a rich text label when its state begins.
#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ToRichText : public StateBehaviour {
    HM_CLASS(ToRichText)
public:
    Ref<RichText> Text;
    std::string Tex;
    template <class F> void fields(F& f) {
        f("Text", Text, "the label");
        f("Tex", Tex, "the text it shows");
    }

    void onStateBegin() override {
        if (RichText* label = Text.get()) label->setText(Tex);
    }
};

}  // namespace hm
