// The root of an interface tree. Its rectangle is the main camera's viewport on the screen (or the
// whole screen for an overlay), measured in reference pixels: a 540 × 960 design scales with the screen.
#pragma once
#include <span>

#include "platform/core/Component.h"

namespace hm {

enum class CanvasMode { ScreenSpaceCamera, ScreenSpaceOverlay };
inline std::span<const char* const> hmEnumNames(CanvasMode) {
    static const char* const names[] = {"ScreenSpaceCamera", "ScreenSpaceOverlay"};
    return names;
}

// MatchWidthOrHeight blends the two scales by `match`; Expand takes the smaller, so the reference
// rectangle always fits whole and a screen of another shape gains room on one side.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
inline std::span<const char* const> hmEnumNames(ScreenMatchMode) {
    static const char* const names[] = {"MatchWidthOrHeight", "Expand"};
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
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // The canvas object's own anchors, as fractions of the whole screen (SafeAreaPadding sets them to
    // the safe area), cut the canvas's rectangle, and so does the screen's edge: an interface over a
    // camera wider than the screen stays on the screen, one over a pillarboxed camera stays over it.
    bool layOutOwnRect = false;

    template <class F> void fields(F& f) {
        f("renderMode", renderMode, "screen space, or over the main camera's view");
        f("sortingOrder", sortingOrder, "higher orders draw over lower ones");
        f("referenceWidth", referenceWidth, "the width the interface is laid out for");
        f("referenceHeight", referenceHeight, "the height the interface is laid out for");
        f("match", match, "0 scales with the width, 1 with the height, between blends the two");
        f("screenMatchMode", screenMatchMode, "how the reference size is fitted to the screen");
        f("layOutOwnRect", layOutOwnRect, "lay out within its own rectangle (the safe area) instead of the whole screen");
    }

    // Screen pixels per reference pixel for a canvas rectangle of this many screen pixels.
    float scaleFactor(float pixelWidth, float pixelHeight) const;
};

}  // namespace hm
