// Lays a text out into the label on its own object with Japanese line-break rules: lines break only
// where ICU's strict Japanese rules allow, so no line starts with 。、」ッー and the like.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/draw/TextComponent.h"

namespace hm {

class JapaneseLineBreaker : public Component {
    HM_CLASS(JapaneseLineBreaker)
public:
    std::string locale = "ja@lb=strict";
    template <class F> void fields(F& f) { f("locale", locale, "the ICU locale whose line-break rules apply"); }

    // Puts the text into the label, with where its lines may break. Unchanged text is not worked again.
    void setText(const std::string& text);

private:
    std::string laidOut_;
    bool hasLaidOut_ = false;
};

}  // namespace hm
