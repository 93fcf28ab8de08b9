/*
 * Looks up the audio mixer service on every call and passes the value on unchanged; without the
 * service it logs an error and returns.
 */
#include "glue/MixerCalls.h"

#include "platform/services/AudioMixer.h"
#include "platform/core/Engine.h"

namespace hm {

void setMixerFloat(Engine& engine, const std::string& mixer, const std::string& parameter, float value) {
    auto* audio = engine.service<AudioMixer>();
    if (!audio) {
        engine.log().error("the mixer \"" + mixer + "\" is asked for, but this run has no audio mixer");
        return;
    }
    audio->setFloat(mixer, parameter, value);
}

}  // namespace hm
