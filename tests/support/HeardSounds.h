// A sound player that only writes down what the game asks of it, for tests on the shipped scenes.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/SoundPlayer.h"

namespace hm::test {

struct HeardSounds final : SoundPlayer {
    std::vector<std::string> effects, music;
    void playEffect(const std::string& name) override { effects.push_back(name); }
    void playMusic(const std::string& name) override { music.push_back(name); }
    bool effect(const std::string& name) const { return std::find(effects.begin(), effects.end(), name) != effects.end(); }
    std::string playing() const { return music.empty() ? "" : music.back(); }
};

}  // namespace hm::test
