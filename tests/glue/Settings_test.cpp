// The player's settings: the small file beside the save, and the settings screen of the shipped game
// that changes it (a language shown from the next start unless --lang says otherwise, the two volumes
// heard at once through the mixer).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/MasterDataImporter.h"
#include "glue/SettingsPanel.h"
#include "platform/services/AudioMixer.h"
#include "platform/services/LocalAudioMixer.h"
#include "platform/services/PlayerSettings.h"
#include "platform/input/Slider.h"
#include "platform/draw/TextComponent.h"
#include "state/TempFolder.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

// Binary mode keeps the bytes as they are, so the result can be compared exactly with what a test
// wrote. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so a load right after it sees the whole text.
void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(PlayerSettingsTest, AFileThatCannotBeReadNamesTheFieldKeepsTheDefaultsAndIsSetAsideOnlyWhenThePlayerChooses) {
    struct Case {
        const char* text;
        const char* named;
    };
    // The first two texts fail as a whole: one is not JSON, the other is JSON but not an object.
    // The rest fail on one field, by its type or by its value, as "fr" and 1.5 do. In the sixth,
    // "en" is a good language, yet the test expects "" back: one bad field drops the good ones
    // with it.
    const Case cases[] = {
        {"{not json", "not a settings file"},
        {"[1, 2]", "not a settings file"},
        {R"({"language": "fr"})", "\"language\""},
        {R"({"language": 3})", "\"language\""},
        {R"({"musicVolume": 1.5})", "\"musicVolume\""},
        {R"({"language": "en", "effectVolume": "loud"})", "\"effectVolume\""},
        {R"({"fullscreen": "yes"})", "\"fullscreen\""},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the settings and the .bad file left by one cannot reach
        // the next.
        test::TempFolder dir;
        Log log;
        log.setStderr(false);
        MemoryLog logged(log);
        writeFile(dir / PlayerSettings::kFileName, c.text);
        PlayerSettings s;
        s.load(dir.path(), log);
        EXPECT_EQ(s.language, "") << c.text;
        EXPECT_EQ(s.musicVolume, PlayerSettings::kDefaultVolume) << c.text;
        EXPECT_EQ(s.effectVolume, PlayerSettings::kDefaultVolume) << c.text;
        EXPECT_FALSE(s.fullscreen) << c.text;
        ASSERT_EQ(logged.count(LogLevel::Warning), 1) << c.text;
        // The ASSERT above ends the test when there was no warning, so back() is not called on an
        // empty list.
        const std::string& line = logged.entries().back().text;
        EXPECT_NE(line.find((dir / PlayerSettings::kFileName).string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.named), std::string::npos) << line;
        EXPECT_EQ(readFile(dir / PlayerSettings::kFileName), c.text);
        // A choice made afterwards is written, and the old file kept beside it.
        s.language = "zh";
        // save() is given no folder: it writes to the one load() was called with, so load() has to
        // come first.
        ASSERT_TRUE(s.save());
        EXPECT_EQ(readFile(dir / "settings.json.bad"), c.text);
        PlayerSettings again;
        again.load(dir.path(), log);
        EXPECT_EQ(again.language, "zh");
    }
}

// An empty folder is the normal first start: loading from it neither warns nor creates the file,
// which appears only with save().
TEST(PlayerSettingsTest, RoundTripAndTheMixerTakesDecibels) {
    test::TempFolder dir;
    Log log;
    log.setStderr(false);
    MemoryLog logged(log);
    PlayerSettings s;
    s.load(dir.path(), log);
    EXPECT_FALSE(std::filesystem::exists(dir / PlayerSettings::kFileName));
    EXPECT_EQ(logged.count(LogLevel::Warning), 0);
    s.language = "en";
    s.musicVolume = 0.3f;
    s.effectVolume = 0;
    s.fullscreen = true;
    ASSERT_TRUE(s.save());
    PlayerSettings back;
    back.load(dir.path(), log);
    EXPECT_EQ(back.language, "en");
    EXPECT_TRUE(back.fullscreen);
    EXPECT_FLOAT_EQ(back.musicVolume, 0.3f);
    EXPECT_EQ(back.effectVolume, 0);
    LocalAudioMixer mixer;
    back.applyTo(mixer);
    // Decibels are 20 * log10(volume): 0.3 gives about -10.46 and 1 gives 0. Zero has no
    // logarithm, so it is held at the floor of -80.
    EXPECT_NEAR(*mixer.getFloat(PlayerSettings::kMixer, PlayerSettings::kMusicVolume), -10.46f, 0.01f);
    EXPECT_EQ(*mixer.getFloat(PlayerSettings::kMixer, PlayerSettings::kEffectVolume), -80.f);
    EXPECT_EQ(PlayerSettings::toDecibels(1), 0.f);
}

struct SettingsScreen : ::testing::Test, test::ShippedGame {
    SettingsScreen() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 5);
        frames(2);
    }
    // A new run of the app on the same save, in the language given for the run (none: the player's
    // setting, else the system's).
    void start(std::optional<std::string> lang, std::optional<std::string> system = std::nullopt) {
        // The clock of the old run is read before launch() starts the new one, so time goes on
        // from there. The language is set after launch(), for it belongs to the new run's session,
        // and before the frames that let it take effect.
        launch(runner->clock().utcNow(), 5);
        runner->session().setLanguage(lang, system);
        frames(2);
    }
    using ShippedGame::frames;
    // Without the using-declaration above, this overload would hide the base's version that takes
    // the frame time.
    void frames(int n) { ShippedGame::frames(n, 1.0 / 60); }
    setlanguage shown() { return MasterDataImporter::From(find("system", "/Importer"))->SetLanguage; }
    // 99 lies far outside the -80 to 0 these tests expect, so a parameter the mixer lacks fails
    // the comparison.
    float mixer(const char* name) { return engine().service<AudioMixer>()->getFloat(PlayerSettings::kMixer, name).value_or(99); }
};

TEST_F(SettingsScreen, ALanguageChosenShowsFromTheNextStartAndLangStillOverridesARun) {
    tap("main", "/UI/SettingsButton");
    ASSERT_NE(engine().findScene("settings"), nullptr);
    EXPECT_FALSE(find("settings", "/UI/Panel/NextStart")->activeSelf());
    tap("settings", "/UI/Panel/English");
    // Not on screen yet: the note says when it will be, in the language chosen.
    EXPECT_EQ(shown(), setlanguage::日本語);
    EXPECT_TRUE(find("settings", "/UI/Panel/NextStart")->activeSelf());
    const UIData& note = *MasterDataImporter::From(find("system", "/Importer"))->GetUI(354);
    // Looks the object up and reads its text at each call, so it gives the wording after the
    // latest tap.
    const auto noteText = [&] { return find("settings", "/UI/Panel/NextStart")->getComponent<TextComponent>()->text; };
    EXPECT_EQ(noteText(), note.En());
    EXPECT_NE(readFile(saves / PlayerSettings::kFileName).find("\"en\""), std::string::npos);
    // Japanese is what the run already shows, so nothing waits for the next start and the note
    // goes.
    tap("settings", "/UI/Panel/Japanese");
    EXPECT_FALSE(find("settings", "/UI/Panel/NextStart")->activeSelf());
    tap("settings", "/UI/Panel/Chinese");
    EXPECT_EQ(noteText(), note.Zh());
    tap("settings", "/UI/Panel/Close");
    EXPECT_EQ(engine().findScene("settings"), nullptr);

    start(std::nullopt);
    EXPECT_EQ(shown(), setlanguage::中国語);
    start(std::string("en"));
    EXPECT_EQ(shown(), setlanguage::英語);
    // The run's own language is not kept: the setting still holds for the next, over the system's.
    start(std::nullopt, std::string("en"));
    EXPECT_EQ(shown(), setlanguage::中国語);
}

// With nothing saved, the order is the run's language, then the system's, then the registry's own.
TEST_F(SettingsScreen, WithNoLanguageSavedTheSystemsLanguageIsShown) {
    start(std::nullopt, std::string("en"));
    EXPECT_EQ(shown(), setlanguage::英語);
    start(std::string("ja"), std::string("en"));
    EXPECT_EQ(shown(), setlanguage::日本語);
    start(std::nullopt, std::nullopt);
    EXPECT_EQ(shown(), setlanguage::日本語) << "without a locale the registry's own language holds";
}

TEST_F(SettingsScreen, TheVolumeButtonsMoveTheBarsAndTheMixerAtOnceAndAreKept) {
    tap("main", "/UI/SettingsButton");
    EXPECT_FLOAT_EQ(find("settings", "/UI/Panel/MusicBar")->getComponent<Slider>()->value, PlayerSettings::kDefaultVolume);
    EXPECT_NEAR(mixer(PlayerSettings::kMusicVolume), PlayerSettings::toDecibels(PlayerSettings::kDefaultVolume), 1e-4);
    // Past the ends the volume stays at the end.
    for (int i = 0; i < 12; ++i) tap("settings", "/UI/Panel/MusicDown");
    // Twelve taps are more than the way down needs, at a tenth of the range each.
    EXPECT_EQ(find("settings", "/UI/Panel/MusicBar")->getComponent<Slider>()->value, 0);
    EXPECT_EQ(mixer(PlayerSettings::kMusicVolume), -80.f);
    for (int i = 0; i < 3; ++i) tap("settings", "/UI/Panel/EffectUp");
    EXPECT_EQ(find("settings", "/UI/Panel/EffectBar")->getComponent<Slider>()->value, 1);
    EXPECT_EQ(mixer(PlayerSettings::kEffectVolume), 0.f);
    // One step up from 0 is 0.1, and 20 * log10(0.1) is -20. Had the extra taps been counted below
    // 0, a single tap would not be heard.
    tap("settings", "/UI/Panel/MusicUp");
    EXPECT_NEAR(mixer(PlayerSettings::kMusicVolume), -20.f, 1e-3);

    // The settings screen is not opened in this run, so the volumes must reach the mixer from the
    // saved file at the start.
    start(std::nullopt);
    EXPECT_NEAR(mixer(PlayerSettings::kMusicVolume), -20.f, 1e-3);
    EXPECT_EQ(mixer(PlayerSettings::kEffectVolume), 0.f);
}

}  // namespace
}  // namespace hm
