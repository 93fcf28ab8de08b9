#include "glue/MultiDeviceAspect.h"

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace hm {

void MultiDeviceAspect::start() {
    auto* camera = gameObject().getComponent<Camera>();
    if (!camera) return;
    const auto& screen = engine().screen();
    const float a = float(screen.width) / float(screen.height);
    const float w = 0.5625f / a;
    // Not clamped: on screens narrower than 9:16 the sides fall outside the screen. Set once.
    camera->viewport = {(1 - w) * 0.5f, 0, w, 1};
}

}  // namespace hm
