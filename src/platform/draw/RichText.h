// A rich text label: <b>…</b>, <i>…</i>, <color=#rrggbb>…</color> and <size=N>…</size> style parts of the text.
#pragma once
#include "platform/draw/TextComponent.h"

namespace hm {

class RichText : public TextComponent {
    HM_CLASS(RichText)
public:
    template <class F> void fields(F& f) { textFields(f); }
    bool markup() const override { return true; }
};

}  // namespace hm
