// Starts camera effects and goes on; as it goes on, the drunk effect and thermal vision are asked to
// fade out over the same time, so they only show for the length of the fade.
#pragma once
#include "glue/CameraEffectCalls.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowCameraEffect : public Command {
    HM_CLASS(FlowCameraEffect)
public:
    bool drink = false;
    bool Glitch = false;
    bool Glitch2 = false;
    bool Glitch3 = false;
    bool Chromatical = false;
    bool Thermavision = false;
    float time = 0;
    template <class F> void fields(F& f) {
        f("drink", drink, "drunk effect on while it runs");
        f("Glitch", Glitch, "a glitch for time seconds");
        f("Glitch2", Glitch2, "the second glitch for time seconds");
        f("Glitch3", Glitch3, "the third glitch for time seconds");
        f("Chromatical", Chromatical, "chromatic aberration for time seconds");
        f("Thermavision", Thermavision, "thermal vision on while it runs");
        f("time", time, "seconds: how long the timed effects last, and the fade of the others");
    }

    void onEnter() override {
        startCameraEffects(engine(), flags());
        continueFlow();
    }
    void onExit() override { stopCameraEffects(engine(), flags()); }

private:
    CameraEffectFlags flags() const { return {drink, Glitch, Glitch2, Glitch3, Chromatical, Thermavision, time}; }
};

}  // namespace hm
