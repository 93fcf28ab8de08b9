// A picture on the interface, laid out by its object's rectangle; a filled image shows part of itself.
#pragma once
#include <span>

#include "platform/basics/Color.h"
#include "platform/core/Component.h"
#include "platform/basics/Sprite.h"

namespace hm {

enum class FillMethod { None, Horizontal, Vertical };
inline std::span<const char* const> hmEnumNames(FillMethod) {
    static const char* const names[] = {"None", "Horizontal", "Vertical"};
    return names;
}

class Image : public Component {
    HM_CLASS(Image)
public:
    // No sprite: a plain rectangle of the colour.
    Sprite sprite;
    Color color;
    // Horizontal fills from the left, vertical from the bottom; fillAmount 0..1 of the picture shows.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Whether taps stop here (and reach this object or the button above it).
    bool raycastTarget = true;

    template <class F> void fields(F& f) {
        f("sprite", sprite, "the picture; none draws a plain rectangle of the colour");
        f("color", color, "the tint, or the rectangle's colour");
        f("fillMethod", fillMethod, "None, or fill from the left (Horizontal) or the bottom (Vertical)");
        f("fillAmount", fillAmount, "the part of the picture shown when filled, 0 to 1");
        f("preserveAspect", preserveAspect, "keep the picture's proportions inside the rectangle");
        f("raycastTarget", raycastTarget, "whether taps stop here");
    }
};

}  // namespace hm
