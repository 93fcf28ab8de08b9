// Sets an exposed parameter of an audio mixer (a volume), then goes on.
#pragma once
#include <string>

#include "glue/MixerCalls.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowMixerVolume : public Command {
    HM_CLASS(FlowMixerVolume)
public:
    // The mixer's name.
    std::string audioMixer;
    float Volume = 0;
    std::string ExposedParameters;
    template <class F> void fields(F& f) {
        f("audioMixer", audioMixer, "the mixer's name");
        f("Volume", Volume, "the value the exposed parameter is set to");
        f("ExposedParameters", ExposedParameters, "the mixer's exposed parameter (a volume) to set");
    }

    void onEnter() override {
        setMixerFloat(engine(), audioMixer, ExposedParameters, Volume);
        continueFlow();
    }
};

}  // namespace hm
