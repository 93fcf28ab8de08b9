// The browser's sound: the game's effects and music loop, and the volumes the engine's mixer holds,
// passed to the page (the "hm" imports sound_effect, sound_music, sound_volumes), which plays them with
// Web Audio from the WAV files served beside it. Any button tapped clicks, as in the window.
#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/SoundPlayer.h"

namespace hm {

class BrowserSound final : public SoundPlayer {
public:
    // Provides itself to the engine: made before the scenes load, so the main screen's music is asked of it.
    explicit BrowserSound(Engine& engine);
    ~BrowserSound() override;
    BrowserSound(const BrowserSound&) = delete;
    BrowserSound& operator=(const BrowserSound&) = delete;

    void playEffect(const std::string& name) override;
    void playMusic(const std::string& name) override;
    // Passes the mixer's volumes on when they changed since the last call; the page calls it each frame.
    void applyVolumes();

private:
    Engine& engine_;
    std::string music_;
    float musicGain_ = -1, effectGain_ = -1;
    int clickedId_ = 0;
};

}  // namespace hm
