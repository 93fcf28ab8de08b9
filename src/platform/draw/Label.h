// A plain text label: the text shows as written.
#pragma once
#include "platform/draw/TextComponent.h"

namespace hm {

class Label : public TextComponent {
    HM_CLASS(Label)
public:
    template <class F> void fields(F& f) { textFields(f); }
    bool markup() const override { return false; }
};

}  // namespace hm
