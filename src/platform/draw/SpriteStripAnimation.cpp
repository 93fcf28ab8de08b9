/*
 * Adds up scaled time each update, works out the frame from it and writes that frame's rectangle
 * into the renderer beside it. No frame index is stored, so a slow update skips frames instead of
 * falling behind.
 */
#include "platform/draw/SpriteStripAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {

int SpriteStripAnimation::frame() const {
    const int count = std::max(1, frameCount);
    const long passed = framesPerSecond > 0 ? long(std::floor(elapsed_ * framesPerSecond)) : 0;
    // With 8 frames at 12 a second, one second has passed 12 frames: a loop shows frame 4, a
    // single play holds frame 7.
    if (loop) return int(passed % count);
    return int(std::min<long>(passed, count - 1));
}

void SpriteStripAnimation::restart() {
    elapsed_ = 0;
    finished_ = false;
    apply();
}

void SpriteStripAnimation::start() { apply(); }

void SpriteStripAnimation::update() {
    // Scaled time: a paused game pauses the strip too.
    elapsed_ += std::max(0.0, engine().deltaTime());
    // At those numbers the last frame appears after 7/12 second and this turns true after 8/12.
    if (!loop && framesPerSecond > 0 && elapsed_ * framesPerSecond >= std::max(1, frameCount)) finished_ = true;
    apply();
}

void SpriteStripAnimation::apply() {
    auto* renderer = gameObject().getComponent<SpriteRenderer>();
    if (!renderer || renderer->sprite.empty()) return;
    Vector2 size = frameSize;
    if (size.x <= 0 || size.y <= 0) {
        // Without a frame size the picture's own size says it; unknown until the picture can be read.
        auto* loader = engine().service<SpriteAddressLoader>();
        auto picture = loader ? loader->pixelSize(renderer->sprite.address) : std::nullopt;
        if (!picture) return;
        size = {picture->x / float(std::max(1, frameCount)), picture->y};
    }
    // An 800-pixel strip of 8 frames puts frame 3 at x = 300.
    renderer->sprite.source = {size.x * float(frame()), 0, size.x, size.y};
}

}  // namespace hm
