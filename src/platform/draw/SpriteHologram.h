// A hologram look for a sprite or an image on the same object: a see-through tint that flickers.
// The draw list multiplies the picture's colour by colorAt(the engine's time).
#pragma once
#include <algorithm>
#include <cmath>

#include "platform/basics/Color.h"
#include "platform/core/Component.h"

namespace hm {

class SpriteHologram : public Component {
    HM_CLASS(SpriteHologram)
public:
    Color tint{0.55f, 0.95f, 1.0f, 0.85f};
    // Flickers per second.
    float flickerSpeed = 6;
    // 0: steady; 1: fades right out at the bottom of each flicker.
    float flickerDepth = 0.3f;

    template <class F> void fields(F& f) {
        f("tint", tint, "the colour laid over the picture");
        f("flickerSpeed", flickerSpeed, "flickers a second");
        f("flickerDepth", flickerDepth, "how far the brightness dips, 0 to 1");
    }

    Color colorAt(double time) const {
        const float depth = std::clamp(flickerDepth, 0.0f, 1.0f);
        const float wave = 0.5f + 0.5f * float(std::sin(time * flickerSpeed * 6.283185307179586));
        return {tint.r, tint.g, tint.b, tint.a * (1 - depth * wave)};
    }
};

}  // namespace hm
