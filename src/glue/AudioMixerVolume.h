// Sets an exposed parameter of an audio mixer (a volume) when its state begins.
#pragma once
#include <string>

#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class AudioMixerVolume : public StateBehaviour {
    HM_CLASS(AudioMixerVolume)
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

    void onStateBegin() override;
};

}  // namespace hm
