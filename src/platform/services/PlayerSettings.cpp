/*
 * Loads, checks and saves the player's settings, and converts their volumes to and from the
 * mixer's decibels. Loading remembers the path and the log that saving uses, so it must come
 * first. A fault in the file resets the settings to their defaults and sets a flag, which makes
 * the next save move that file aside. The volumes reach the sound through the mixer: applyTo
 * writes them there, and the decibel readers take them back out together with the duck.
 */
#include "platform/services/PlayerSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/AudioMixer.h"
#include "platform/basics/PlainFile.h"

namespace hm {

namespace {

using Json = nlohmann::ordered_json;

// Empty is accepted because save writes it for a player who has chosen no language.
bool knownLanguage(const std::string& l) { return l.empty() || l == "ja" || l == "zh" || l == "en"; }

}  // namespace

void PlayerSettings::load(const std::filesystem::path& folder, Log& log) {
    // Set before the first return, so that save works even when there is no file yet.
    log_ = &log;
    path_ = folder / kFileName;
    unreadable_ = false;
    std::error_code ec;
    if (!somethingAt(path_)) return;
    auto bad = [&](const std::string& what) {
        log.warning(fmt::format("{}: {}; the default settings are used and the file is left as it is", path_.string(), what));
        language.clear();
        musicVolume = effectVolume = kDefaultVolume;
        fullscreen = false;
        unreadable_ = true;
    };
    // Opening a FIFO would wait for a writer forever; a link is not followed out of the save folder.
    if (const std::string instead = notAPlainFile(path_); !instead.empty())
        return bad(instead + ", not a settings file");
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests.
    const Json j = Json::parse(text.str(), nullptr, false);
    if (!in || j.is_discarded() || !j.is_object()) return bad("not a settings file (a JSON object)");
    // Fields are read into a copy that replaces this object only once all have passed. A field
    // absent from the file keeps its present value.
    PlayerSettings read = *this;
    if (j.contains("language")) {
        if (!j["language"].is_string() || !knownLanguage(j["language"].get<std::string>()))
            return bad("field \"language\" must be \"ja\", \"zh\" or \"en\"");
        read.language = j["language"].get<std::string>();
    }
    for (auto [key, target] : {std::pair{"musicVolume", &read.musicVolume}, std::pair{"effectVolume", &read.effectVolume}}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_number() || j[key].get<double>() < 0 || j[key].get<double>() > 1)
            return bad(fmt::format("field \"{}\" must be a number from 0 to 1", key));
        *target = j[key].get<float>();
    }
    if (j.contains("fullscreen")) {
        if (!j["fullscreen"].is_boolean()) return bad("field \"fullscreen\" must be true or false");
        read.fullscreen = j["fullscreen"].get<bool>();
    }
    *this = read;
}

bool PlayerSettings::save() {
    if (path_.empty()) return false;
    std::error_code ec;
    if (unreadable_) {
        // The player has chosen anew: the old file is kept aside, not written over.
        std::filesystem::rename(path_, std::filesystem::path(path_.string() + ".bad"), ec);
        // Cleared so that the next save does not move the file written now over the one kept
        // aside.
        unreadable_ = false;
    }
    // The settings' own folder may not be there yet (a first start keeps none).
    std::filesystem::create_directories(path_.parent_path(), ec);
    Json j;
    j["language"] = language;
    // Rounded to hundredths as a double: 0.8f widens to about 0.80000001 and would be written with
    // that tail, where this gives 0.8.
    j["musicVolume"] = std::round(double(musicVolume) * 100) / 100;
    j["effectVolume"] = std::round(double(effectVolume) * 100) / 100;
    j["fullscreen"] = fullscreen;
    const std::filesystem::path tmp = path_.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << j.dump(2) << "\n";
        if (!out) {
            if (log_) log_->error(fmt::format("{}: the settings could not be written", tmp.string()));
            return false;
        }
    }
    // The old file stays in place until the new one has been written beside it.
    std::filesystem::rename(tmp, path_, ec);
    if (ec) {
        if (log_) log_->error(fmt::format("{}: the settings could not be written ({})", path_.string(), ec.message()));
        return false;
    }
    return true;
}

float PlayerSettings::toDecibels(float volume) {
    // The logarithm of 0 is minus infinity, so tiny volumes go straight to the floor. Above that,
    // 0.5 gives about -6 dB and 0.8 about -1.9 dB, while a volume over 1 counts as 1 and gives 0
    // dB.
    if (volume <= 0.0001f) return -80.f;
    return std::max(-80.f, 20.f * std::log10(std::min(volume, 1.f)));
}

// The floor maps to exactly 0, where the formula alone would leave 0.0001. About -6 dB gives 0.5.
double PlayerSettings::toGain(float decibels) { return decibels <= -80.f ? 0.0 : std::pow(10.0, decibels / 20.0); }

float PlayerSettings::musicDecibels(const AudioMixer& mixer) {
    const float volume = mixer.getFloat(kMixer, kMusicVolume).value_or(0);
    // A duck can only lower the music: a positive value counts as 0, as does one never set. A
    // volume of -2 dB with a duck of -12 dB is heard at -14 dB.
    const float duck = std::min(0.f, mixer.getFloat(kMixer, kMusicDuck).value_or(0));
    return std::max(-80.f, volume + duck);
}

float PlayerSettings::effectDecibels(const AudioMixer& mixer) {
    return std::max(-80.f, mixer.getFloat(kMixer, kEffectVolume).value_or(0));
}

// The duck is left alone, so changing a volume while the music is lowered does not bring it back
// up.
void PlayerSettings::applyTo(AudioMixer& mixer) const {
    mixer.setFloat(kMixer, kMusicVolume, toDecibels(musicVolume));
    mixer.setFloat(kMixer, kEffectVolume, toDecibels(effectVolume));
}

}  // namespace hm
