// Plays a sound effect when its state begins (a harvest, a level-up, a synthesis), or a music loop in
// place of the one playing (the ending's), through the front end's sound player; nothing where there is
// none.
#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/SoundPlayer.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class PlaySound : public StateBehaviour {
    HM_CLASS(PlaySound)
public:
    std::string effect;
    std::string music;
    template <class F> void fields(F& f) {
        f("effect", effect, FieldKind::sound(), "the sound effect played, by name (harvest: content/sound/harvest.wav)");
        f("music", music, FieldKind::music(),
          "a music loop played from then on in place of the one playing, by name (none: none)");
    }

    void onStateBegin() override {
        SoundPlayer* player = engine().service<SoundPlayer>();
        if (!player) return;
        if (!effect.empty()) player->playEffect(effect);
        if (!music.empty()) player->playMusic(music);
    }
};

// Plays a music loop while its object is about (the main screen's music), from its first frame; with
// `resume`, that music again once the object goes (a reader over the main screen gives it back).
class PlayMusic : public Component {
    HM_CLASS(PlayMusic)
public:
    std::string music;
    std::string resume;
    template <class F> void fields(F& f) {
        f("music", music, FieldKind::music(), "the music loop played, by name (music: content/sound/music.ogg, Ogg Vorbis)");
        f("resume", resume, FieldKind::music(), "the music played again when this object goes (none: the music goes on)");
    }

    void start() override {
        if (SoundPlayer* player = engine().service<SoundPlayer>()) player->playMusic(music);
    }
    void onDestroy() override {
        if (resume.empty()) return;
        if (SoundPlayer* player = engine().service<SoundPlayer>()) player->playMusic(resume);
    }
};

}  // namespace hm
