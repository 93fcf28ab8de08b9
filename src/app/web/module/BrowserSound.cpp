/*
 * Turns the engine's sound requests into calls on the page's imported functions. The constructor
 * registers the object as the engine's SoundPlayer and subscribes to clicks; the destructor undoes
 * both. The last music name and gains are kept, so repeats are not sent.
 */
#include "app/web/module/BrowserSound.h"

#include "platform/services/AudioMixer.h"
#include "platform/input/Button.h"
#include "platform/services/PlayerSettings.h"

extern "C" {
__attribute__((import_module("hm"), import_name("sound_effect"))) void hm_sound_effect(const char* name, int length);
__attribute__((import_module("hm"), import_name("sound_music"))) void hm_sound_music(const char* name, int length);
__attribute__((import_module("hm"), import_name("sound_volumes"))) void hm_sound_volumes(float music, float effects);
}

namespace hm {

BrowserSound::BrowserSound(Engine& engine) : engine_(engine) {
    engine_.provide<SoundPlayer>(this);
    clickedId_ = engine_.clicked().subscribe([this](GameObject& hit) {
        if (hit.getComponent<Button>()) playEffect("button");
    });
}

BrowserSound::~BrowserSound() {
    // The subscribed lambda holds this object's pointer, so it must go before the object does; the
    // engine has to outlive both.
    engine_.clicked().unsubscribe(clickedId_);
    if (engine_.service<SoundPlayer>() == this) engine_.provide<SoundPlayer>(nullptr);
}

void BrowserSound::playEffect(const std::string& name) {
    if (!name.empty()) hm_sound_effect(name.data(), int(name.size()));
}

// An empty name neither stops the music nor clears the remembered name.
void BrowserSound::playMusic(const std::string& name) {
    // The same music asked again (the main screen loaded anew) goes on undisturbed.
    if (name.empty() || name == music_) return;
    music_ = name;
    hm_sound_music(name.data(), int(name.size()));
}

void BrowserSound::applyVolumes() {
    const AudioMixer* mixer = engine_.service<AudioMixer>();
    if (!mixer) return;
    const float music = float(PlayerSettings::toGain(PlayerSettings::musicDecibels(*mixer)));
    const float effects = float(PlayerSettings::toGain(PlayerSettings::effectDecibels(*mixer)));
    // Both gains start at -1, so a first pair such as 0 and 0 is still sent.
    if (music == musicGain_ && effects == effectGain_) return;
    musicGain_ = music;
    effectGain_ = effects;
    hm_sound_volumes(music, effects);
}

}  // namespace hm
