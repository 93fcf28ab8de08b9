/*
 * Turns the safe area into anchors as fractions of the screen's resolution, and sets the canvas's
 * reference height from the screen's shape. Both are redone only when the orientation changes or
 * is unknown.
 */
#include "glue/SafeAreaPadding.h"

#include "glue/MultiDeviceAspect.h"
#include "platform/draw/Canvas.h"
#include "platform/core/GameObject.h"

namespace hm {

void SafeAreaPadding::update() {
    const auto& screen = engine().screen();
    // While the orientation cannot be told, fit every frame.
    if (screen.orientation != DeviceOrientation::Unknown && screen.orientation == postOrientation) return;
    postOrientation = screen.orientation;
    Transform& rect = gameObject().transform();
    rect.sizeDelta = {0, 0};
    const Rect& safe = screen.safeArea;
    const float w = float(screen.resolutionWidth), h = float(screen.resolutionHeight);
    rect.anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    rect.anchorMin = {safe.x / w, safe.y / h};
    if (auto* canvas = gameObject().getComponent<Canvas>()) {
        // Taken once, before the line below overwrites it; otherwise each landscape fitting would
        // shrink the last result: 960 to 800, then to 667.
        if (running_.authoredHeight <= 0) running_.authoredHeight = canvas->referenceHeight;
        const bool landscape = screen.width > screen.height;
        canvas->referenceHeight =
            landscape ? running_.authoredHeight * MultiDeviceAspect::kLandscapeHeightShare : running_.authoredHeight;
    }
}

}  // namespace hm
