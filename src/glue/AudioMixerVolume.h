// Sets an exposed parameter of an audio mixer (a volume) when its state begins.
#pragma once
#include <string>

#include "platform/fsm/StateBehaviour.h"

namespace hm {

class AudioMixerVolume : public StateBehaviour {
    HM_CLASS(AudioMixerVolume)
public:
    // The mixer's name.
    std::string audioMixer;
    float Volume = 0;
    std::string ExposedParameters;
    template <class F> void fields(F& f) {
        f("audioMixer", audioMixer);
        f("Volume", Volume);
        f("ExposedParameters", ExposedParameters);
    }

    void onStateBegin() override;
};

}  // namespace hm
