/*
 * Fits the camera's viewport at start, and again whenever the screen's size differs from the one
 * last fitted.
 */
#include "glue/MultiDeviceAspect.h"

#include "platform/draw/Camera.h"
#include "platform/core/Engine.h"

namespace hm {

void MultiDeviceAspect::start() { fit(); }

void MultiDeviceAspect::update() {
    const auto& screen = engine().screen();
    if (screen.width != running_.width || screen.height != running_.height) fit();
}

void MultiDeviceAspect::fit() {
    auto* camera = gameObject().getComponent<Camera>();
    if (!camera) return;
    const auto& screen = engine().screen();
    // Stored before the size check, so an empty screen is not fitted again until its size changes.
    running_.width = screen.width;
    running_.height = screen.height;
    if (screen.width <= 0 || screen.height <= 0) return;
    const float a = float(screen.width) / float(screen.height);
    const float column = a > 1 ? kPortraitAspect / kLandscapeHeightShare : kPortraitAspect;
    // At 1920 x 1080, a is 1.778 and column 0.675, so w is about 0.38 and the left edge 0.31.
    const float w = column / a;
    // Not clamped: on screens narrower than 9:16 the sides fall outside the screen.
    camera->viewport = {(1 - w) * 0.5f, 0, w, 1};
}

}  // namespace hm
