/*
 * Plays sound effects and one looping piece of music through SDL_mixer, which is loaded at run
 * time. Opening is tried once per object, and until it succeeds playback and volume calls make no
 * sound, though music asked for before the attempt is remembered and started by it. Effects are
 * loaded on first use and kept until destruction, while music is replaced piece by piece. The
 * destructor undoes only the steps that were reached.
 */
#include "app/frontend/SdlSound.h"

#include "app/frontend/SdlLibraries.h"

#include <algorithm>
#include <cmath>

#include "app/LateLibrary.h"
#include "platform/services/AudioMixer.h"
#include "platform/input/Button.h"
#include "platform/services/PlayerSettings.h"

namespace hm {

namespace {

// SDL_mixer's functions as pointers of their own names, bound when the sound opens: in this file they
// stand in for the library's, which the program does not link (see LateLibrary).
#define HM_MIXER_FUNCTIONS(X)                                                                                      \
    X(Mix_OpenAudio) X(Mix_AllocateChannels) X(Mix_HaltChannel) X(Mix_HaltMusic) X(Mix_FreeMusic) X(Mix_FreeChunk) \
    X(Mix_CloseAudio) X(Mix_LoadWAV) X(Mix_PlayChannel) X(Mix_PlayingMusic) X(Mix_LoadMUS) X(Mix_PlayMusic)        \
    X(Mix_VolumeMusic) X(Mix_Volume)
HM_MIXER_FUNCTIONS(HM_LATE_FUNCTION)

bool loadMixer(std::string& error) {
    static LateLibrary library;
    static bool bound = false;
    if (!bound)
        bound = library.open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "SDL2_mixer.dll", "libSDL2_mixer.dylib"},
                             error) HM_MIXER_FUNCTIONS(HM_LATE_BIND);
    return bound;
}

}  // namespace

SdlSound::SdlSound(Engine& engine, std::filesystem::path folder, Opening opening)
    : engine_(engine), folder_(std::move(folder)) {
    engine_.provide<SoundPlayer>(this);
    if (opening == Opening::Now) open();
}

bool SdlSound::open() {
    if (tried_) return open_;
    tried_ = true;
    std::string error;
    if (!loadMixer(error)) {
        engine_.log().info("sound: SDL_mixer does not load (" + error + "); the game plays silent");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            engine_.log().info(std::string("sound: no audio device (") + SDL_GetError() + "); the game plays silent");
            return false;
        }
        initialisedAudio_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine_.log().info(std::string("sound: the audio device does not open (") + Mix_GetError() + "); the game plays silent");
        return false;
    }
    open_ = true;
    // The channels must exist before applyVolumes(), since Mix_Volume(-1, ...) sets only those
    // allocated by then.
    Mix_AllocateChannels(16);
    clickedId_ = engine_.clicked().subscribe([this](GameObject& hit) {
        if (hit.getComponent<Button>()) playEffect("button");
    });
    applyVolumes();
    // Taken out of the member first, because playMusic() assigns musicName_ itself; an empty name
    // starts nothing.
    const std::string asked = std::move(musicName_);
    musicName_.clear();
    playMusic(asked);
    return true;
}

SdlSound::~SdlSound() {
    // The handler holds this object's pointer, so it has to go before the object does.
    if (clickedId_) engine_.clicked().unsubscribe(clickedId_);
    if (engine_.service<SoundPlayer>() == this) engine_.provide<SoundPlayer>(nullptr);
    if (open_) {
        // Playback stops before the chunks and music it reads from are freed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [name, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        // Halted, the mixer plays silence until the process ends.
        if (leaveDeviceOpen_) return;
        Mix_CloseAudio();
    }
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV((folder_ / (name + ".wav")).string().c_str());
    if (!c) engine_.log().warning("sound: " + (folder_ / (name + ".wav")).string() + " does not load (" + Mix_GetError() + ")");
    // A failed load is stored as null too, so a missing file is warned about once and not read
    // again.
    chunks_[name] = c;
    return c;
}

void SdlSound::playEffect(const std::string& name) {
    if (!open_ || name.empty()) return;
    // Channel -1 takes the first free one; with all 16 busy the effect is dropped.
    if (Mix_Chunk* c = chunk(name)) Mix_PlayChannel(-1, c, 0);
}

void SdlSound::playMusic(const std::string& name) {
    if (name.empty()) return;
    if (!open_) {
        if (!tried_) musicName_ = name;
        return;
    }
    // Asking again for the piece being played lets it run on; after a failed load nothing plays,
    // so the same name is tried again.
    if (name == musicName_ && Mix_PlayingMusic()) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS((folder_ / (name + ".ogg")).string().c_str());  // the music is Ogg Vorbis
    musicName_ = name;
    if (!music_) {
        engine_.log().warning("sound: music " + name + " does not load (" + Mix_GetError() + ")");
        return;
    }
    Mix_PlayMusic(music_, -1);
}

int SdlSound::toMixVolume(float decibels) {
    // A gain of 0.5 gives 64 of SDL_mixer's 128 steps, and a gain above 1 stays at 128.
    return std::clamp(int(std::lround(MIX_MAX_VOLUME * PlayerSettings::toGain(decibels))), 0, MIX_MAX_VOLUME);
}

void SdlSound::applyVolumes() {
    if (!open_) return;
    AudioMixer* mixer = engine_.service<AudioMixer>();
    if (!mixer) return;
    const int music = toMixVolume(PlayerSettings::musicDecibels(*mixer));
    const int effects = toMixVolume(PlayerSettings::effectDecibels(*mixer));
    // Both remembered volumes start at -1, outside the clamped range, so the first call with a
    // mixer sets them; later calls pass on only changes.
    if (music != musicVolume_) Mix_VolumeMusic(musicVolume_ = music);
    if (effects != effectVolume_) Mix_Volume(-1, effectVolume_ = effects);
}

}  // namespace hm
