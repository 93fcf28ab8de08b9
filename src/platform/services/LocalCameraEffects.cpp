#include "platform/services/LocalCameraEffects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"

namespace hm {

// The effects lie on the screen's picture, not in the game's time: a stopped game (a question waiting)
// still sees them end.
double LocalCameraEffects::now() const { return engine_.unscaledTime(); }

float LocalCameraEffects::level(CameraEffect effect, double t) const {
    const Timeline& l = timelines_[size_t(effect)];
    if (t < l.onUntil) return 1;
    if (t >= l.fadeEnd || l.fadeLength <= 0) return 0;
    return float(std::clamp((l.fadeEnd - t) / l.fadeLength, 0.0, 1.0));
}

void LocalCameraEffects::turnOn(CameraEffect effect) {
    Timeline& l = of(effect);
    l.onUntil = std::numeric_limits<double>::infinity();
    l.fadeEnd = l.onUntil;
    l.fadeLength = 0;
}

void LocalCameraEffects::turnOff(CameraEffect effect, float fadeSeconds) {
    const double t = now();
    const float from = level(effect, t);
    Timeline& l = of(effect);
    l.onUntil = t;
    // A fade asked for while one runs goes on from the level reached, at the new pace.
    l.fadeLength = std::max(0.0, double(fadeSeconds));
    l.fadeEnd = t + from * l.fadeLength;
}

void LocalCameraEffects::play(CameraEffect effect, float seconds) {
    Timeline& l = of(effect);
    l.onUntil = now() + std::max(0.0, double(seconds));
    l.fadeEnd = l.onUntil;
    l.fadeLength = 0;
}

CameraLook LocalCameraEffects::look(double t) const {
    struct Style {
        Color tint;
        // Shake: amplitude in fractions of the camera's rectangle and its pace (radians per second).
        Vector2 amplitude;
        float pace;
    };
    static const Style styles[] = {
        {{0.45f, 0.85f, 0.35f, 0.18f}, {0.012f, 0.008f}, 2.1f},   // drunk: a slow green sway
        {{1.00f, 0.10f, 0.80f, 0.22f}, {0.020f, 0.0f}, 97.0f},    // glitch: sideways jitter
        {{0.10f, 1.00f, 0.95f, 0.22f}, {0.0f, 0.015f}, 83.0f},    // second glitch: up and down
        {{1.00f, 1.00f, 1.00f, 0.30f}, {0.025f, 0.020f}, 131.0f}, // third glitch: a white shudder
        {{1.00f, 0.15f, 0.15f, 0.15f}, {0.006f, 0.0f}, 40.0f},    // chromatic aberration: a red edge
        {{1.00f, 0.45f, 0.05f, 0.40f}, {0.0f, 0.0f}, 0.0f},       // thermal vision: orange heat
    };
    CameraLook out;
    float r = 0, g = 0, b = 0, weight = 0;
    // The farthest the shakes can shift the picture this frame, whatever their phase.
    Vector2 reach;
    for (size_t i = 0; i < timelines_.size(); ++i) {
        const float k = level(CameraEffect(i), t);
        if (k <= 0) continue;
        const Style& s = styles[i];
        const float a = s.tint.a * k;
        r += s.tint.r * a, g += s.tint.g * a, b += s.tint.b * a, weight += a;
        out.offset.x += s.amplitude.x * k * float(std::sin(t * s.pace));
        out.offset.y += s.amplitude.y * k * float(std::cos(t * s.pace * 0.7));
        reach.x += s.amplitude.x * k;
        reach.y += s.amplitude.y * k;
    }
    // Enlarged by the reach on both sides: steady through a timed shake (its level stays 1), shrinking
    // with a fading one, so the picture grows once rather than pulsing with the shake.
    out.zoom = 1 + 2 * std::max(reach.x, reach.y);
    if (weight > 0) out.overlay = {r / weight, g / weight, b / weight, std::min(weight, 0.6f)};
    return out;
}

}  // namespace hm
