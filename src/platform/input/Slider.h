// A bar that shows value against maxValue: a background with a fill from the left.
#pragma once
#include <algorithm>

#include "platform/basics/Color.h"
#include "platform/core/Component.h"
#include "platform/basics/Sprite.h"

namespace hm {

class Slider : public Component {
    HM_CLASS(Slider)
public:
    // Not clamped when set: callers set the value before the maximum, and the bar shows the value
    // against whatever maximum holds when it is drawn.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Color backgroundColor{0.2f, 0.2f, 0.2f, 0.8f};
    Color fillColor{0.35f, 0.8f, 0.4f, 1};
    Sprite backgroundSprite;
    Sprite fillSprite;
    bool raycastTarget = false;

    template <class F> void fields(F& f) {
        f("value", value, "the value shown; not clamped");
        f("minValue", minValue, "the value of an empty bar");
        f("maxValue", maxValue, "the value of a full bar");
        f("backgroundColor", backgroundColor, "the track's colour");
        f("fillColor", fillColor, "the fill's colour");
        f("backgroundSprite", backgroundSprite, "the track's picture");
        f("fillSprite", fillSprite, "the fill's picture");
        f("raycastTarget", raycastTarget, "whether taps stop here");
    }

    void setValue(float v) { value = v; }
    void setMaxValue(float m) { maxValue = m; }
    // 0..1, the part of the bar filled.
    float normalizedValue() const {
        if (maxValue <= minValue) return 0;
        return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
    }
};

}  // namespace hm
