// The window's sound: SDL_mixer plays the effects and the music loop of content/sound, at the volumes
// the engine's mixer holds (the settings' music and effect volumes, in decibels), read again each frame
// so a change is heard at once. Any button tapped clicks. A machine without a sound device gets a line
// in the log and a silent game.
#pragma once
#include <SDL_mixer.h>  // its types; the functions are bound at open()

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/SoundPlayer.h"

namespace hm {

class SdlSound final : public SoundPlayer {
public:
    enum class Opening { Now, Later };
    // Provides itself to the engine and opens the audio device now, or Later: at open(), which the window
    // calls once its first frame is up, since loading SDL_mixer and opening a device take a while. Until
    // then effects are not heard and the music asked for is kept to start then.
    SdlSound(Engine& engine, std::filesystem::path folder, Opening opening = Opening::Now);
    // Loads SDL_mixer and opens the device, once; false (see ready()) when either cannot: the game
    // plays silent and says why in the log.
    bool open();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool ready() const { return open_; }
    // The program is ending (its save written): the sound stops now, and the device is left for the
    // process's end to close. Closing it waits for its last buffers to play out, a tenth of a second or
    // more that the player would wait for a closed window to go.
    void leaveDeviceToExit() { leaveDeviceOpen_ = true; }
    void playEffect(const std::string& name) override;
    void playMusic(const std::string& name) override;
    // Takes the mixer's volumes; the front end calls it once a frame.
    void applyVolumes();
    // The volumes SDL_mixer was last given, 0 to MIX_MAX_VOLUME.
    int musicVolume() const { return musicVolume_; }
    int effectVolume() const { return effectVolume_; }
    // Decibels as SDL_mixer's volume steps.
    static int toMixVolume(float decibels);

private:
    Mix_Chunk* chunk(const std::string& name);

    Engine& engine_;
    std::filesystem::path folder_;
    bool open_ = false, tried_ = false;
    bool initialisedAudio_ = false;
    bool leaveDeviceOpen_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    std::string musicName_;
    int musicVolume_ = -1, effectVolume_ = -1;
    int clickedId_ = 0;
};

}  // namespace hm
