// The player's own settings, kept beside the save in a small file of their own ("settings.json"): the
// interface language (applied at the next start) and the music and effect volumes. A reset of the game
// keeps them. A file that cannot be read is named in the log, left as it is and the defaults are used;
// it is moved aside (to "settings.json.bad") only when the player next changes a setting.
#pragma once
#include <filesystem>
#include <string>

#include "platform/basics/Log.h"

namespace hm {

class AudioMixer;

class PlayerSettings {
public:
    static constexpr const char* kFileName = "settings.json";
    // The mixer and its exposed volumes (in decibels) that the two volumes drive.
    static constexpr const char* kMixer = "Master";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kEffectVolume = "EffectVolume";
    // Not a setting: the graphs lower the music by this many decibels while something else is to be
    // heard over it (an advert), and bring it back to 0 after.
    static constexpr const char* kMusicDuck = "MusicDuck";

    // "ja", "zh", "en", or empty for the game's own default.
    std::string language;
    // 0 (silent) to 1 (full).
    static constexpr float kDefaultVolume = 0.8f;
    float musicVolume = kDefaultVolume;
    float effectVolume = kDefaultVolume;
    // The desktop window fills the screen (F11 or Alt+Enter), as it was left.
    bool fullscreen = false;

    // Reads the folder's file; a missing file leaves the defaults without a word.
    void load(const std::filesystem::path& folder, Log& log);
    // Writes the file (whole, through a temporary file); false and a logged error when it cannot.
    bool save();
    const std::filesystem::path& path() const { return path_; }

    // The volumes as the mixer takes them: 0 dB at full, -80 dB for silent.
    static float toDecibels(float volume);
    // And back: the share of full loudness a level in dB stands for (0 at -80 dB and below).
    static double toGain(float decibels);
    // Sets the mixer's two volumes from these settings.
    void applyTo(AudioMixer& mixer) const;
    // The music as it is heard: the player's volume, lowered by the graphs' duck; -80 dB is silence.
    static float musicDecibels(const AudioMixer& mixer);
    static float effectDecibels(const AudioMixer& mixer);

private:
    std::filesystem::path path_;
    Log* log_ = nullptr;
    bool unreadable_ = false;
};

}  // namespace hm
