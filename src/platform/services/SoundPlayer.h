// Plays the game's sounds: short effects and one music loop, by name ("tap" plays sound/tap.wav of the
// content folder). Only a front end with a sound device provides one; without it (headless runs, tests)
// the game plays nothing and goes on.
#pragma once
#include <string>

namespace hm {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playEffect(const std::string& name) = 0;
    // Loops the music of this name, in place of any playing; the same music again goes on undisturbed.
    virtual void playMusic(const std::string& name) = 0;
};

}  // namespace hm
