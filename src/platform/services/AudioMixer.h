// Audio mixers by name, each with named float parameters exposed for the game to set (a volume in
// decibels, a filter's cut-off).
#pragma once
#include <optional>
#include <string>

namespace hm {

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // False, and nothing changes, when the mixer does not expose the parameter.
    virtual bool setFloat(const std::string& mixer, const std::string& parameter, float value) = 0;
    // None when the mixer does not expose the parameter or it has not been set.
    virtual std::optional<float> getFloat(const std::string& mixer, const std::string& parameter) const = 0;
};

}  // namespace hm
