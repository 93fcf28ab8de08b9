// Plays a sound effect when its state begins (a harvest, a level-up, a synthesis), through the front
// end's sound player; nothing where there is none.
#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/SoundPlayer.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class PlaySound : public StateBehaviour {
    HM_CLASS(PlaySound)
public:
    std::string effect;
    template <class F> void fields(F& f) {
        f("effect", effect, FieldKind::sound(), "the sound effect played, by name (harvest: content/sound/harvest.wav)");
    }

    void onStateBegin() override {
        if (SoundPlayer* player = engine().service<SoundPlayer>()) player->playEffect(effect);
    }
};

// Plays a music loop while its object is about (the main screen's music), from its first frame.
class PlayMusic : public Component {
    HM_CLASS(PlayMusic)
public:
    std::string music;
    template <class F> void fields(F& f) {
        f("music", music, FieldKind::sound(), "the music loop played, by name (music: content/sound/music.wav)");
    }

    void start() override {
        if (SoundPlayer* player = engine().service<SoundPlayer>()) player->playMusic(music);
    }
};

}  // namespace hm
