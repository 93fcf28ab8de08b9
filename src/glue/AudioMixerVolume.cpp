/*
 * Writes the mixer value once per state begin; leaving the state does not restore it.
 */
#include "glue/AudioMixerVolume.h"

#include "glue/MixerCalls.h"

namespace hm {

void AudioMixerVolume::onStateBegin() { setMixerFloat(engine(), audioMixer, ExposedParameters, Volume); }

}  // namespace hm
