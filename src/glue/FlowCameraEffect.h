// Starts camera effects and goes on; as it goes on, the drunk effect and thermal vision are asked to
// fade out over the same time, so they only show for the length of the fade.
#pragma once
#include "glue/CameraEffectCalls.h"
#include "platform/flow/Command.h"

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
        f("drink", drink);
        f("Glitch", Glitch);
        f("Glitch2", Glitch2);
        f("Glitch3", Glitch3);
        f("Chromatical", Chromatical);
        f("Thermavision", Thermavision);
        f("time", time);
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
