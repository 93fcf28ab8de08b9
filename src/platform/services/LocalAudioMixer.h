// The mixer of a local run: it keeps what is set, and every parameter counts as exposed; the window's
// sound reads its volumes from here each frame (a headless run plays nothing).
#pragma once
#include <map>
#include <utility>

#include "platform/services/AudioMixer.h"

namespace hm {

class LocalAudioMixer final : public AudioMixer {
public:
    bool setFloat(const std::string& mixer, const std::string& parameter, float value) override {
        values_[{mixer, parameter}] = value;
        return true;
    }
    std::optional<float> getFloat(const std::string& mixer, const std::string& parameter) const override {
        auto it = values_.find({mixer, parameter});
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, float> values_;
};

}  // namespace hm
