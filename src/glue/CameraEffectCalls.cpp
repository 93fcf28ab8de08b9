/*
 * Turns a set of flags into calls on the engine's camera effects service; starting and stopping
 * share one lookup, which logs an error when there is no service.
 */
#include "glue/CameraEffectCalls.h"

#include "platform/core/Engine.h"

namespace hm {

namespace {
CameraEffects* effectsOf(Engine& engine) {
    auto* effects = engine.service<CameraEffects>();
    if (!effects) engine.log().error("camera effects asked for, but this run has none");
    return effects;
}
}  // namespace

void startCameraEffects(Engine& engine, const CameraEffectFlags& f) {
    // Tested before the lookup, so flags that ask for nothing log no error in a run without the
    // service.
    if (!(f.drink || f.Glitch || f.Glitch2 || f.Glitch3 || f.Chromatical || f.Thermavision)) return;
    CameraEffects* fx = effectsOf(engine);
    if (!fx) return;
    if (f.drink) fx->turnOn(CameraEffect::Drunk);
    if (f.Glitch) fx->play(CameraEffect::Glitch, f.time);
    if (f.Glitch2) fx->play(CameraEffect::Glitch2, f.time);
    if (f.Glitch3) fx->play(CameraEffect::Glitch3, f.time);
    if (f.Chromatical) fx->play(CameraEffect::ChromaticAberration, f.time);
    if (f.Thermavision) fx->turnOn(CameraEffect::ThermalVision);
}

void stopCameraEffects(Engine& engine, const CameraEffectFlags& f) {
    // Timed effects don't count here: with only Glitch set and time 2, the start plays it for 2
    // and the stop returns at once.
    if (!(f.drink || f.Thermavision)) return;
    CameraEffects* fx = effectsOf(engine);
    if (!fx) return;
    if (f.drink) fx->turnOff(CameraEffect::Drunk, f.time);
    if (f.Thermavision) fx->turnOff(CameraEffect::ThermalVision, f.time);
}

}  // namespace hm
