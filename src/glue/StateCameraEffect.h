// Starts camera effects when its state begins; the drunk effect and thermal vision fade out when it ends.
#pragma once
#include "glue/CameraEffectCalls.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class StateCameraEffect : public StateBehaviour {
    HM_CLASS(StateCameraEffect)
public:
    bool drink = false;
    bool Glitch = false;
    bool Glitch2 = false;
    bool Glitch3 = false;
    bool Chromatical = false;
    bool Thermavision = false;
    // Seconds: how long the timed effects last, and the fade of the others.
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

    void onStateBegin() override { startCameraEffects(engine(), flags()); }
    void onStateEnd() override { stopCameraEffects(engine(), flags()); }

private:
    CameraEffectFlags flags() const { return {drink, Glitch, Glitch2, Glitch3, Chromatical, Thermavision, time}; }
};

}  // namespace hm
