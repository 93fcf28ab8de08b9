// Hands the plain label's text on its own object to the Japanese line breaker beside it, every frame.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/draw/JapaneseLineBreaker.h"
#include "platform/draw/Label.h"
#include "platform/core/Ref.h"

namespace hm {

class TextSetLineBreak : public Component {
    HM_CLASS(TextSetLineBreak)
public:
    template <class F> void fields(F&) {}

    void awake() override;
    void update() override { UpdateText(); }
    void UpdateText();
    const std::string& lastText() const { return str; }

private:
    Ref<Label> text;
    Ref<JapaneseLineBreaker> lineBreaker;
    std::string str;
};

}  // namespace hm
