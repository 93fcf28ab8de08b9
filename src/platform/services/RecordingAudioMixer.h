// A mixer for tests: remembers every set in order and keeps the values like the local one.
#pragma once
#include <ostream>
#include <vector>

#include "platform/services/LocalAudioMixer.h"

namespace hm {

class RecordingAudioMixer final : public AudioMixer {
public:
    struct Call {
        std::string mixer, parameter;
        float value = 0;
        friend bool operator==(const Call&, const Call&) = default;
        friend std::ostream& operator<<(std::ostream& os, const Call& c) {
            return os << c.mixer << "." << c.parameter << " = " << c.value;
        }
    };
    std::vector<Call> calls;

    bool setFloat(const std::string& mixer, const std::string& parameter, float value) override {
        calls.push_back({mixer, parameter, value});
        return values_.setFloat(mixer, parameter, value);
    }
    std::optional<float> getFloat(const std::string& mixer, const std::string& parameter) const override {
        return values_.getFloat(mixer, parameter);
    }

private:
    LocalAudioMixer values_;
};

}  // namespace hm
