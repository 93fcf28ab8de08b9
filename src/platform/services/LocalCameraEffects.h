// The camera effects of a local run: each effect has a level from 0 to 1 over the engine's unscaled time, and
// the look blends a tint and a shake per effect, which the draw list lays over the world.
#pragma once
#include <array>

#include "platform/draw/CameraEffects.h"

namespace hm {

class Engine;

class LocalCameraEffects final : public CameraEffects {
public:
    explicit LocalCameraEffects(const Engine& engine) : engine_(engine) {}

    void turnOn(CameraEffect effect) override;
    void turnOff(CameraEffect effect, float fadeSeconds) override;
    void play(CameraEffect effect, float seconds) override;
    CameraLook look(double time) const override;

    // 1 while on, falling to 0 over a fade, 0 when off.
    float level(CameraEffect effect, double time) const;

private:
    // Full until onUntil, then falling linearly to 0 at fadeEnd (fadeEnd - fadeLength is where it
    // would have been 1).
    struct Timeline {
        double onUntil = 0;
        double fadeEnd = 0;
        double fadeLength = 0;
    };
    Timeline& of(CameraEffect e) { return timelines_[size_t(e)]; }
    double now() const;

    const Engine& engine_;
    std::array<Timeline, 6> timelines_{};
};

}  // namespace hm
