// The video button of the shipped main screen, played as a player would: the advert over the game, the
// bonus it grants raising a trade in the shop, its end, the lock kept across restarts and a clock set back.
#include <gtest/gtest.h>

#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "collection/ShopSystem.h"
#include "data/InfoOfItem.h"
#include "platform/services/AdvertPlayer.h"
#include "platform/services/AudioMixer.h"
#include "platform/input/Button.h"
#include "platform/draw/Label.h"
#include "platform/services/LocalCameraEffects.h"
#include "platform/services/PlayerSettings.h"
#include "platform/draw/RichText.h"
#include "services/TVrewardController.h"
#include "state/SaveLayout.h"
#include "state/TempFolder.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

// A creature of the first family the tree drops.
constexpr int kCreature = 3;

struct VideoBonusInTheGame : ::testing::Test, test::ShippedGame {
    const DateTime start = DateTime::fromCivil(2026, 3, 1, 10, 0, 0);
    ContentFolder content;

    // A run of the app at `at` on the save folder, with the main screen open. The first run of all
    // plays the tutorial through first, as far as the button cares.
    void run(DateTime at, bool tutorialDone = false) {
        launch(at, 5, "none", content);
        if (tutorialDone) container("Scene").setInt("TutorialStep", 31);
        ASSERT_NE(engine().loadScene("main", LoadSceneMode::Additive), nullptr);
        frames(2, 1.0 / 60);
    }

    GameObject& button() { return *find("main", "/UI/Video"); }
    TVrewardController& controller() { return *find("main", "/VideoReward")->getComponent<TVrewardController>(); }
    bool interactable() { return button().getComponent<Button>()->interactable; }
    std::string text(const char* child) { return button().findChild(child)->getComponent<RichText>()->getText(); }
    bool shown(const char* child) { return button().findChild(child)->activeInHierarchy(); }
    // The advert player of the shipped game, in its own scene over every screen.
    GameObject* advert() { return find("advert", "/Advert"); }
    bool bonus() { return container("Object").getBool("TVbonus"); }
    DateTime savedReward() {
        DateTime at;
        EXPECT_TRUE(runner->saveStore().loadDateTime("TVrewardTime", at));
        return at;
    }
    // What the lock label shows with the clock where it is.
    std::string lockLeft(DateTime reward) {
        return (TimeSpan::fromTicks(int64_t(controller().waitTime) * TimeSpan::TicksPerHour) - (engine().utcNow() - reward))
            .format("h':'mm");
    }
    int advertSeconds() { return runner->services().settings().advertSeconds; }

    // Opens the shop, trades one creature of kCreature and closes it again; answers the orbs it brought.
    // Two are held, so the trade is not the last of its kind, which the shop would ask about first.
    int trade() {
        container("Tentacle").setInt("Item" + std::to_string(kCreature), 2);
        const int before = container("Object").getInt("Reisyu");
        tap("main", "/UI/Bottom/ShopButton");
        EXPECT_NE(engine().findScene("shop"), nullptr);
        find("shop", "/Controller")->getComponent<ParameterContainer>()->setInt("Picked", kCreature);
        frames(2, 1.0 / 60);
        tap("shop", "/UI/Panel/Trade");
        EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(kCreature)), 1) << "the creature went";
        tap("shop", "/UI/Panel/Close");
        EXPECT_EQ(engine().findScene("shop"), nullptr);
        return container("Object").getInt("Reisyu") - before;
    }
    int rarity() {
        InfoOfItem info;
        info.ItemID = kCreature;
        info.impoter = find("system", "/Importer");
        return info.ItemRare();
    }
};

TEST_F(VideoBonusInTheGame, TheButtonWaitsForTheTutorial) {
    run(start);
    EXPECT_EQ(container("Scene").getInt("TutorialStep"), 0);
    EXPECT_FALSE(button().activeSelf());
    EXPECT_FALSE(controller().TVwatch || controller().TVwait || controller().TVreward);
}

TEST_F(VideoBonusInTheGame, AWatchedVideoGivesABonusThatRaisesATradeRunsOutAndLocksTheButton) {
    run(start, true);
    ASSERT_TRUE(button().activeInHierarchy());
    EXPECT_TRUE(controller().TVwatch);
    EXPECT_TRUE(interactable());
    EXPECT_TRUE(shown("SeeText"));
    EXPECT_FALSE(shown("infoText"));
    EXPECT_FALSE(shown("TimeText"));
    EXPECT_FALSE(text("SeeText").empty()) << "the call to watch comes from the UI table";
    EXPECT_FALSE(bonus());
    const int plain = trade();
    EXPECT_EQ(plain, ShopSystem::Gain(rarity(), false));

    tap("main", "/UI/Video");
    ASSERT_NE(advert(), nullptr) << "the advert plays over the game";
    EXPECT_EQ(find("advert", "/Advert/Panel/Seconds")->getComponent<Label>()->text, std::to_string(advertSeconds()));
    EXPECT_FALSE(find("advert", "/Advert/Panel/Skip/Caption")->getComponent<RichText>()->getText().empty());
    EXPECT_EQ(advert()->getComponent<AdvertPlayer>()->placementId(), "rewardedVideo");
    // The advert takes every tap while it plays: the shop does not open under it.
    frames(advertSeconds() - 1, 1);
    ASSERT_NE(advert(), nullptr);
    EXPECT_EQ(find("advert", "/Advert/Panel/Seconds")->getComponent<Label>()->text, "1");
    EXPECT_FALSE(runner->saveStore().hasKey("TVrewardTime"));
    const DateTime watchedAt = engine().utcNow() + TimeSpan::fromSeconds(1);
    frames(1, 1);
    frames(3, 1.0 / 60);
    EXPECT_EQ(advert(), nullptr);
    EXPECT_TRUE(logged.contains("広告の表示成功", LogLevel::Info));
    const DateTime reward = savedReward();
    EXPECT_GE(reward, watchedAt);

    // The screen is loaded anew and the button shows the bonus counting down.
    EXPECT_TRUE(controller().TVreward);
    EXPECT_TRUE(bonus());
    EXPECT_FALSE(interactable());
    EXPECT_FALSE(shown("SeeText"));
    EXPECT_EQ(text("infoText"), "3分間bonus!");
    EXPECT_EQ(text("TimeText"),
              (TimeSpan::fromSeconds(controller().bonusTime * 60) - (engine().utcNow() - reward)).format("mm':'ss"));
    const int withBonus = trade();
    EXPECT_EQ(withBonus, ShopSystem::Gain(rarity(), true));
    EXPECT_GT(withBonus, plain);

    // The bonus runs out: a glitch, the flag off, the lock shown.
    auto* effects = dynamic_cast<LocalCameraEffects*>(engine().service<CameraEffects>());
    ASSERT_NE(effects, nullptr);
    while (engine().utcNow() - reward <= TimeSpan::fromSeconds(controller().bonusTime * 60)) {
        EXPECT_TRUE(bonus());
        EXPECT_EQ(effects->level(CameraEffect::Glitch, engine().time()), 0);
        frames(1, 1);
    }
    EXPECT_GT(effects->level(CameraEffect::Glitch, engine().time()), 0);
    EXPECT_FALSE(bonus());
    EXPECT_TRUE(controller().TVwait);
    EXPECT_EQ(text("infoText"), "視聴可能まで");
    EXPECT_EQ(text("TimeText"), lockLeft(reward));
    EXPECT_FALSE(interactable());
    EXPECT_EQ(trade(), plain);

    // A restart an hour later keeps the lock.
    run(reward + TimeSpan::fromSeconds(3600));
    EXPECT_EQ(savedReward(), reward);
    EXPECT_TRUE(controller().TVwait);
    EXPECT_FALSE(bonus());
    EXPECT_FALSE(interactable());
    EXPECT_EQ(text("TimeText"), lockLeft(reward));

    // The clock set back to before the reward gives no second bonus.
    run(reward - TimeSpan::fromSeconds(600));
    EXPECT_TRUE(controller().TVwait);
    EXPECT_FALSE(bonus());
    EXPECT_FALSE(interactable());
    EXPECT_EQ(text("TimeText"), lockLeft(reward));
    EXPECT_EQ(trade(), plain);

    // Once the wait has passed, a new start offers the next video.
    run(reward + TimeSpan::fromSeconds(controller().waitTime * 3600));
    EXPECT_TRUE(controller().TVwatch);
    EXPECT_TRUE(interactable());
    for (auto& e : logged.entries()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
}

TEST_F(VideoBonusInTheGame, ASkippedVideoGivesNoBonusAndTheButtonOffersAnother) {
    run(start, true);
    tap("main", "/UI/Video");
    ASSERT_NE(advert(), nullptr);
    frames(1, 1);
    tap("advert", "/Advert/Panel/Skip");
    EXPECT_EQ(advert(), nullptr);
    EXPECT_TRUE(logged.contains("広告スキップ", LogLevel::Info));
    EXPECT_FALSE(runner->saveStore().hasKey("TVrewardTime"));
    EXPECT_FALSE(bonus());
    GameObject* missed = find("main", "/UI/VideoMissed");
    EXPECT_TRUE(missed->activeInHierarchy());
    EXPECT_FALSE(missed->getComponent<RichText>()->getText().empty());

    // The line goes after a few seconds and the button plays again.
    frames(6, 1);
    EXPECT_FALSE(missed->activeInHierarchy());
    EXPECT_TRUE(controller().TVwatch);
    tap("main", "/UI/Video");
    ASSERT_NE(advert(), nullptr);
    frames(advertSeconds() + 1, 1);
    frames(2, 1.0 / 60);
    EXPECT_TRUE(runner->saveStore().hasKey("TVrewardTime"));
    EXPECT_TRUE(bonus());
}

// The advertising identifier is asked for once in each run, at its start, and the advert service hears
// the answer before any advert can be shown; a screen loaded anew asks nothing more.
TEST_F(VideoBonusInTheGame, EachRunAsksOnceForTheAdvertisingIdentifierAndTheAdvertsHearTheAnswer) {
    auto asked = [&] {
        int n = 0;
        for (auto& e : logged.entries()) n += e.text == "advertising identifier: Unavailable";
        return n;
    };
    run(start, true);
    EXPECT_EQ(asked(), 1);
    EXPECT_TRUE(logged.contains("advert service: adverts do not use the advertising identifier", LogLevel::Info));
    tap("main", "/UI/Video");
    frames(advertSeconds() + 1, 1);
    frames(3, 1.0 / 60);
    ASSERT_TRUE(controller().TVreward) << "the main screen was loaded anew";
    EXPECT_EQ(asked(), 1);
    run(start + TimeSpan::fromSeconds(60));
    EXPECT_EQ(asked(), 2);
}

// The music the player hears, as the window's sound takes it from the mixer.
TEST_F(VideoBonusInTheGame, TheMusicIsSilentWhileAnAdvertPlaysAndComesBackHoweverItEnds) {
    struct Case {
        const char* how;
        bool skip;
    };
    // Skipped first: a watched one locks the button for the runs after it.
    for (const Case& c : {Case{"skipped", true}, Case{"watched to the end", false}}) {
        SCOPED_TRACE(c.how);
        run(start, true);
        AudioMixer& mixer = *engine().service<AudioMixer>();
        const float heard = PlayerSettings::musicDecibels(mixer);
        ASSERT_GT(heard, -80.f);
        tap("main", "/UI/Video");
        ASSERT_NE(advert(), nullptr);
        EXPECT_EQ(PlayerSettings::musicDecibels(mixer), -80.f);
        // The effects still sound: a button pressed on the advert clicks.
        EXPECT_GT(PlayerSettings::effectDecibels(mixer), -80.f);
        frames(1, 1);
        EXPECT_EQ(PlayerSettings::musicDecibels(mixer), -80.f);
        if (c.skip)
            tap("advert", "/Advert/Panel/Skip");
        else
            frames(advertSeconds() + 1, 1);
        frames(3, 1.0 / 60);
        EXPECT_EQ(advert(), nullptr);
        EXPECT_EQ(PlayerSettings::musicDecibels(mixer), heard);
        runner->quit();
        runner.reset();
    }
}

// Adverts that cannot be shown: the shipped scenes and tables with other advert settings. Each takes
// the failure path with its warnings, and the button offers the video again.
TEST_F(VideoBonusInTheGame, AnAdvertThatCannotBeShownGivesNoBonus) {
    struct Case {
        const char* what;
        const char* settings;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"the service not ready (no game identifier)", "advertGameId: \"\"\n",
         {"広告全体の準備が出来ていません", "動画広告の準備が出来ていません"}},
        {"the rewarded placement not configured", "advertGameId: \"1\"\nadvertPlacements: [video]\n",
         {"rewardedVideoの準備が出来ていません。現在の状態 : NotAvailable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder copy;
        const std::filesystem::path shipped = ContentFolder::defaultRoot();
        for (const char* shared : {"tables", "art", "scenes"})
            std::filesystem::create_directory_symlink(shipped / shared, copy.path() / shared);
        test::writeFile(copy.path() / "services.yaml", c.settings);
        content = ContentFolder(copy.path().string());
        logged.clear();
        run(start, true);
        tap("main", "/UI/Video");
        EXPECT_EQ(advert(), nullptr);
        std::vector<std::string> warnings;
        for (auto& e : logged.entries())
            if (e.level == LogLevel::Warning) warnings.push_back(e.text);
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_FALSE(runner->saveStore().hasKey("TVrewardTime"));
        EXPECT_FALSE(bonus());
        EXPECT_TRUE(find("main", "/UI/VideoMissed")->activeInHierarchy());
        frames(6, 1);
        EXPECT_FALSE(find("main", "/UI/VideoMissed")->activeInHierarchy());
        EXPECT_TRUE(interactable());
        runner->quit();
        runner.reset();
    }
}

}  // namespace
}  // namespace hm
