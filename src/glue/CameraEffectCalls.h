// The camera-effect switches that a state and a flowchart command share: which effects start, in a fixed
// order, and which of them stop again.
#pragma once
#include "platform/draw/CameraEffects.h"

namespace hm {

class Engine;

struct CameraEffectFlags {
    bool drink = false, Glitch = false, Glitch2 = false, Glitch3 = false, Chromatical = false, Thermavision = false;
    float time = 0;
};

// Drunk on; the three glitches and the chromatic aberration for `time`; thermal vision on.
void startCameraEffects(Engine& engine, const CameraEffectFlags& flags);
// The drunk effect and thermal vision fade out over `time`; the timed effects end by themselves.
void stopCameraEffects(Engine& engine, const CameraEffectFlags& flags);

}  // namespace hm
