// The root of an interface tree. Its rectangle is the main camera's viewport on the screen (or the
// whole screen for an overlay), measured in reference pixels: a 540 × 960 design scales with the screen.
#pragma once
#include <span>

#include "platform/Component.h"

namespace hm {

enum class CanvasMode { ScreenSpaceCamera, ScreenSpaceOverlay };
inline std::span<const char* const> hmEnumNames(CanvasMode) {
    static const char* const names[] = {"ScreenSpaceCamera", "ScreenSpaceOverlay"};
    return names;
}

class Canvas : public Component {
    HM_CLASS(Canvas)
public:
    CanvasMode renderMode = CanvasMode::ScreenSpaceCamera;
    // Higher orders draw over lower ones.
    int sortingOrder = 0;
    float referenceWidth = 540, referenceHeight = 960;
    // 0 scales with the width, 1 with the height, in between blends the two (geometrically).
    float match = 0.5f;

    template <class F> void fields(F& f) {
        f("renderMode", renderMode);
        f("sortingOrder", sortingOrder);
        f("referenceWidth", referenceWidth);
        f("referenceHeight", referenceHeight);
        f("match", match);
    }

    // Screen pixels per reference pixel for a canvas rectangle of this many screen pixels.
    float scaleFactor(float pixelWidth, float pixelHeight) const;
};

}  // namespace hm
