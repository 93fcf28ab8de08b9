// The window's sound on SDL's dummy audio driver (no sound card needed): SDL_mixer opens, an effect and
// the music loop play from the shipped sounds, the settings' volumes reach the mixer, a button clicks.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "app/HeadlessRunner.h"
#include "app/frontend/SdlSound.h"
#include "platform/services/AudioMixer.h"
#include "platform/input/Button.h"
#include "platform/services/PlayerSettings.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

TEST(SdlSoundTest, PlaysTheShippedSoundsAtTheMixersVolumesOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    log.setStderr(false);
    MemoryLog logged(log);
    test::TempFolder saves;
    HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), log, 1);
    ASSERT_TRUE(runner.boot(saves.path()));
    {
        SdlSound sound(runner.engine(), runner.session().content().resolve("sound"));
        ASSERT_TRUE(sound.ready()) << SDL_GetError();
        EXPECT_EQ(runner.engine().service<SoundPlayer>(), &sound);

        sound.playEffect("tap");
        EXPECT_GT(Mix_Playing(-1), 0);
        sound.playMusic("music");
        EXPECT_TRUE(Mix_PlayingMusic());

        // The default settings' volumes, then silence and full from the mixer the settings screen sets.
        EXPECT_EQ(sound.effectVolume(), SdlSound::toMixVolume(PlayerSettings::toDecibels(PlayerSettings::kDefaultVolume)));
        EXPECT_GT(sound.effectVolume(), 0);
        EXPECT_LT(sound.effectVolume(), MIX_MAX_VOLUME);
        AudioMixer& mixer = *runner.engine().service<AudioMixer>();
        mixer.setFloat(PlayerSettings::kMixer, PlayerSettings::kMusicVolume, -80);
        mixer.setFloat(PlayerSettings::kMixer, PlayerSettings::kEffectVolume, 0);
        sound.applyVolumes();
        EXPECT_EQ(sound.musicVolume(), 0);
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
        EXPECT_EQ(sound.effectVolume(), MIX_MAX_VOLUME);

        // A tap on a button clicks; a sound that is not there is named and the game goes on.
        Mix_HaltChannel(-1);
        GameObject& b = runner.engine().activeScene().createObject("B");
        b.addComponent<Button>();
        runner.engine().click(b);
        EXPECT_GT(Mix_Playing(-1), 0);
        sound.playEffect("no-such-sound");
        ASSERT_EQ(logged.count(LogLevel::Warning), 1);
        EXPECT_NE(logged.entries().back().text.find("no-such-sound.wav does not load"), std::string::npos)
            << logged.entries().back().text;
    }
    EXPECT_EQ(runner.engine().service<SoundPlayer>(), nullptr);
    runner.quit();
}

// The window opens the sound after its first frame: the music a screen asks for before that starts then.
TEST(SdlSoundTest, OpenedLaterPlaysTheMusicAskedForBefore) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    log.setStderr(false);
    test::TempFolder saves;
    HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), log, 1);
    ASSERT_TRUE(runner.boot(saves.path()));
    {
        SdlSound sound(runner.engine(), runner.session().content().resolve("sound"), SdlSound::Opening::Later);
        EXPECT_EQ(runner.engine().service<SoundPlayer>(), &sound);
        EXPECT_FALSE(sound.ready());
        sound.playEffect("tap");
        sound.playMusic("music");
        EXPECT_EQ(sound.musicVolume(), -1);
        ASSERT_TRUE(sound.open()) << SDL_GetError();
        EXPECT_TRUE(sound.ready());
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_Playing(-1), 0);  // effects before the device opened are not heard late
        EXPECT_GT(sound.musicVolume(), 0);
    }
    EXPECT_EQ(runner.engine().service<SoundPlayer>(), nullptr);
    runner.quit();
}

}  // namespace
}  // namespace hm
