// Puts a fixed text on a rich text label, then goes on.
#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowToRichText : public Command {
    HM_CLASS(FlowToRichText)
public:
    Ref<RichText> Text;
    std::string Tex;
    template <class F> void fields(F& f) {
        f("Text", Text, "the label");
        f("Tex", Tex, "the text it shows");
    }

    void onEnter() override {
        if (RichText* label = Text.get()) label->setText(Tex);
        continueFlow();
    }
};

}  // namespace hm
