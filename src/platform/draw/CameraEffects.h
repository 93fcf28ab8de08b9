// Camera post-effects: the drunk sway, three glitches, chromatic aberration and thermal vision.
// Graphs switch them on and off; the draw list asks how they make the camera's picture look.
#pragma once
#include <span>

#include "platform/basics/Color.h"
#include "platform/basics/Math.h"

namespace hm {

enum class CameraEffect { Drunk, Glitch, Glitch2, Glitch3, ChromaticAberration, ThermalVision };
inline std::span<const char* const> hmEnumNames(CameraEffect) {
    static const char* const names[] = {"Drunk", "Glitch", "Glitch2", "Glitch3", "ChromaticAberration", "ThermalVision"};
    return names;
}

// What the effects do to the world seen through the main camera in one frame: a colour laid over it, a
// shift of the picture, as fractions of the camera's rectangle (x right, y up), and an enlargement about
// the rectangle's centre, held while a shake runs, so that the shifted picture still covers every edge.
struct CameraLook {
    Color overlay = Color::clear();
    Vector2 offset;
    float zoom = 1;
    bool neutral() const { return overlay.a <= 0 && offset.x == 0 && offset.y == 0 && zoom == 1; }
};

class CameraEffects {
public:
    virtual ~CameraEffects() = default;
    // On until turned off.
    virtual void turnOn(CameraEffect effect) = 0;
    // Fades out over fadeSeconds; 0 or less: off at once.
    virtual void turnOff(CameraEffect effect, float fadeSeconds) = 0;
    // On for `seconds`, then off; a second play restarts the time.
    virtual void play(CameraEffect effect, float seconds) = 0;
    // The look at `time`, the engine's unscaled time. The default shows nothing.
    virtual CameraLook look(double time) const { return {}; }
};

}  // namespace hm
