#include "services/TVrewardController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/MasterDataImporter.h"
#include "platform/input/Button.h"
#include "platform/services/RecordingCameraEffects.h"
#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"
#include "state/TempFolder.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

constexpr TimeSpan minutes(int64_t m) { return TimeSpan::fromTicks(m * TimeSpan::TicksPerMinute); }
constexpr TimeSpan hours(int64_t h) { return TimeSpan::fromTicks(h * TimeSpan::TicksPerHour); }
constexpr TimeSpan seconds(int64_t s) { return TimeSpan::fromTicks(s * TimeSpan::TicksPerSecond); }
constexpr TimeSpan tick{1};

// The tutorial value and the bonus flag in the resident scene, and a main screen with the video button
// (its three children as authored) and the controller, on a save store in a fresh folder.
struct VideoWorld {
    test::TempFolder dir;
    test::TestEngine t;
    SaveStore store;
    RecordingCameraEffects effects;
    ParameterContainer* flags = nullptr;
    MasterDataImporter* registry = nullptr;
    GameObject* button = nullptr;
    TVrewardController* tv = nullptr;
    int waitTime = 8;
    int bonusTime = 3;

    VideoWorld() {
        declareSaveLayout(store);
        EXPECT_TRUE(store.open(dir.path(), t.clock, t.log));
        t.engine.provide<SaveStore>(&store);
        t.engine.provide<CameraEffects>(&effects);
        t.engine.buildScene("system", [&](Scene& s) {
            s.setResident(true);
            flags = &s.createObject("Flags").addComponent<ParameterContainer>();
            flags->addInt("tutorial", 31);
            flags->addBool("bonus");
            // The two UI rows of the button's words, as the shipped table has them.
            GameObject& importer = s.createObject("Importer");
            registry = &importer.addComponent<MasterDataImporter>();
            for (auto [id, ja, zh, en] : {std::tuple{111, "ボーナス中", "奖励中", "Bonus Active"},
                                          std::tuple{112, "次の動画まで", "距下次视频", "Next video in"}}) {
                UIData row;
                row.Id(id), row.Ja(ja), row.Zh(zh), row.En(en);
                registry->UILists.push_back(row);
            }
        });
    }
    void saveReward(DateTime at) { ASSERT_TRUE(store.saveDateTime("TVrewardTime", at)); }
    void saveRewardAgo(TimeSpan elapsed) { saveReward(t.clock.utcNow() - elapsed); }

    // Loads the main screen anew: the controller is created and decides its state.
    void openScreen() {
        if (t.engine.findScene("main")) t.engine.unloadScene("main");
        t.engine.buildScene("main", [&](Scene& s) {
            button = &s.createObject("Video");
            button->addComponent<Button>();
            s.createObject("infoText", button).addComponent<RichText>().setText("authored info");
            s.createObject("SeeText", button).addComponent<RichText>().setText("動画を見る");
            s.createObject("TimeText", button).addComponent<RichText>().setText("authored time");
            tv = &s.createObject("Reward").addComponent<TVrewardController>();
            tv->waitTime = waitTime;
            tv->bonusTime = bonusTime;
            tv->IntParameter = {{flags, "tutorial"}};
            tv->BoolParameter = {{flags, "bonus"}};
            tv->TVbotton = button;
            tv->impoter = &registry->gameObject();
        });
    }
    // A frame that does not move the clock.
    void frame() { t.engine.step(0); }
    void frameAfter(TimeSpan d) {
        t.clock.advance(d);
        t.engine.step(d.totalSeconds());
    }

    bool interactable() const { return button->getComponent<Button>()->interactable; }
    GameObject& child(const char* name) const { return *button->findChild(name); }
    std::string text(const char* name) const { return child(name).getComponent<RichText>()->getText(); }
    std::string state() const {
        std::string s;
        if (tv->TVwatch) s += "watch";
        if (tv->TVwait) s += "wait";
        if (tv->TVreward) s += "reward";
        return s.empty() ? "none" : s;
    }
};

TEST(TVrewardControllerTest, TheStateFollowsTheTimeSinceTheLastReward) {
    struct Case {
        const char* what;
        std::optional<TimeSpan> elapsed;  // none: no reward ever saved
        const char* state;
        const char* info;
        const char* time;
    };
    // A bonus of 3 minutes and a lock of 8 hours.
    const Case cases[] = {
        {"no reward saved", std::nullopt, "watch", "authored info", "authored time"},
        {"just rewarded", TimeSpan{}, "reward", "3分間bonus!", "03:00"},
        {"a tick before the bonus ends", minutes(3) - tick, "reward", "3分間bonus!", "00:00"},
        {"the bonus exactly over", minutes(3), "wait", "視聴可能まで", "7:57"},
        {"5 hours 7 minutes of lock left", hours(2) + minutes(53), "wait", "視聴可能まで", "5:07"},
        {"a tick before the lock ends", hours(8) - tick, "wait", "視聴可能まで", "0:00"},
        {"the lock exactly over", hours(8), "watch", "authored info", "authored time"},
        {"a month ago", hours(24 * 30), "watch", "authored info", "authored time"},
        // The device clock set back: the reward lies ahead. No bonus comes of it, only the lock, until
        // the clock passes the reward time by the wait again.
        {"reward an hour ahead", -hours(1), "wait", "視聴可能まで", "9:00"},
        {"reward a tick ahead", -tick, "wait", "視聴可能まで", "8:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VideoWorld w;
        if (c.elapsed) w.saveRewardAgo(*c.elapsed);
        const bool reward = std::string(c.state) == "reward";
        // The flag is saved: one left on by a bonus that has ended since is cleared, and a running
        // bonus sets it whatever it held.
        w.flags->setBool("bonus", !reward);
        w.openScreen();
        w.button->getComponent<Button>()->interactable = !(std::string(c.state) == "watch");
        w.frame();
        EXPECT_EQ(w.state(), c.state);
        EXPECT_EQ(w.flags->getBool("bonus"), reward);
        EXPECT_EQ(w.interactable(), std::string(c.state) == "watch");
        EXPECT_EQ(w.child("SeeText").activeSelf(), std::string(c.state) == "watch");
        EXPECT_EQ(w.text("infoText"), c.info);
        EXPECT_EQ(w.text("TimeText"), c.time);
        EXPECT_TRUE(w.effects.calls.empty());
    }
}

// The words follow the player's language; a Japanese player reads them as the game has always said them.
TEST(TVrewardControllerTest, TheButtonsWordsAreInThePlayersLanguage) {
    struct Case {
        setlanguage language;
        const char* bonus;
        const char* wait;
    };
    const Case cases[] = {{setlanguage::日本語, "3分間bonus!", "視聴可能まで"},
                          {setlanguage::中国語, "奖励中", "距下次视频"},
                          {setlanguage::英語, "Bonus Active", "Next video in"}};
    for (const Case& c : cases) {
        VideoWorld w;
        w.registry->SetLanguage = c.language;
        w.saveRewardAgo(minutes(1));
        w.openScreen();
        w.frame();
        EXPECT_EQ(w.text("infoText"), c.bonus);
        w.saveRewardAgo(hours(1));
        w.openScreen();
        w.frame();
        EXPECT_EQ(w.text("infoText"), c.wait);
    }
}

TEST(TVrewardControllerTest, TheButtonShowsOnlyPastTheTutorialStep) {
    struct Case {
        int tutorial;
        bool shown;
    };
    const Case cases[] = {{0, false}, {30, false}, {31, true}, {45, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        VideoWorld w;
        w.saveRewardAgo(minutes(1));
        w.flags->setInt("tutorial", c.tutorial);
        w.openScreen();
        w.frame();
        w.frameAfter(minutes(5));
        EXPECT_EQ(w.button->activeSelf(), c.shown);
        EXPECT_EQ(w.state(), c.shown ? "wait" : "none");
        // A hidden button neither starts nor ends a bonus.
        EXPECT_EQ(w.flags->getBool("bonus"), false);
        EXPECT_EQ(w.effects.calls.size(), c.shown ? 1u : 0u);
    }
}

TEST(TVrewardControllerTest, TheBonusCountsDownAndItsFirstFramePastTheEndLocksTheButtonOnce) {
    VideoWorld w;
    w.saveRewardAgo(TimeSpan{});
    w.openScreen();
    w.frame();
    EXPECT_EQ(w.text("TimeText"), "03:00");
    w.frameAfter(seconds(1));
    EXPECT_EQ(w.text("TimeText"), "02:59");
    w.frameAfter(seconds(60));
    EXPECT_EQ(w.text("TimeText"), "01:59");
    w.frameAfter(seconds(119));
    // Exactly the bonus length: still running.
    EXPECT_EQ(w.text("TimeText"), "00:00");
    EXPECT_EQ(w.state(), "reward");
    EXPECT_TRUE(w.flags->getBool("bonus"));
    EXPECT_TRUE(w.effects.calls.empty());

    w.frameAfter(tick);
    EXPECT_EQ(w.state(), "wait");
    EXPECT_FALSE(w.flags->getBool("bonus"));
    EXPECT_EQ(w.effects.calls, std::vector{RecordingCameraEffects::played(CameraEffect::Glitch, 1)});
    EXPECT_EQ(w.text("infoText"), "視聴可能まで");
    EXPECT_EQ(w.text("TimeText"), "7:56");
    EXPECT_FALSE(w.interactable());
    EXPECT_FALSE(w.child("SeeText").activeSelf());

    // The lock is shown as it was when the bonus ended, and its end is not watched.
    w.flags->setBool("bonus", true);
    w.frameAfter(minutes(10));
    w.frameAfter(hours(8));
    EXPECT_EQ(w.effects.calls.size(), 1u);
    EXPECT_TRUE(w.flags->getBool("bonus"));
    EXPECT_EQ(w.text("TimeText"), "7:56");
    EXPECT_EQ(w.state(), "wait");
    EXPECT_FALSE(w.interactable());

    // Loaded anew, the screen offers a video.
    w.openScreen();
    w.frame();
    EXPECT_EQ(w.state(), "watch");
    EXPECT_TRUE(w.interactable());
}

TEST(TVrewardControllerTest, TheClockSetBackUnderARunningBonusEndsIt) {
    VideoWorld w;
    w.saveRewardAgo(TimeSpan{});
    w.openScreen();
    w.frameAfter(minutes(1));
    EXPECT_EQ(w.text("TimeText"), "02:00");
    w.t.clock.advance(-minutes(2));
    w.frame();
    EXPECT_EQ(w.state(), "wait");
    EXPECT_FALSE(w.flags->getBool("bonus"));
    EXPECT_EQ(w.effects.calls, std::vector{RecordingCameraEffects::played(CameraEffect::Glitch, 1)});
    // The lock left counts from the reward time, which now lies a minute ahead.
    EXPECT_EQ(w.text("TimeText"), "8:01");
}

TEST(TVrewardControllerTest, TheLabelShowsMinutesAndSecondsOnly) {
    struct Case {
        int bonusTime;
        TimeSpan elapsed;
        const char* label;
    };
    const Case cases[] = {{3, seconds(61), "01:59"}, {90, TimeSpan{}, "30:00"}, {90, minutes(45), "45:00"},
                          {60, TimeSpan{}, "00:00"}, {60, seconds(1), "59:59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bonusTime << " minutes, label " << c.label);
        VideoWorld w;
        w.bonusTime = c.bonusTime;
        w.saveRewardAgo(c.elapsed);
        w.openScreen();
        w.frame();
        EXPECT_EQ(w.state(), "reward");
        EXPECT_EQ(w.text("TimeText"), c.label);
    }
}

TEST(TVrewardControllerTest, ARewardIsSavedAtOnceAndShowsAtTheNextCreation) {
    VideoWorld w;
    w.openScreen();
    w.frame();
    ASSERT_EQ(w.state(), "watch");
    w.frameAfter(minutes(2));
    const DateTime rewarded = w.t.clock.utcNow();
    w.tv->SetTVrewardTime();
    w.frameAfter(seconds(30));
    EXPECT_EQ(w.state(), "watch");
    EXPECT_TRUE(w.interactable());
    EXPECT_FALSE(w.flags->getBool("bonus"));
    EXPECT_EQ(w.text("TimeText"), "authored time");

    // On the file already, read by another store on the same folder.
    SaveStore other;
    declareSaveLayout(other);
    ASSERT_TRUE(other.open(w.dir.path(), w.t.clock, w.t.log));
    DateTime saved;
    ASSERT_TRUE(other.loadDateTime("TVrewardTime", saved));
    EXPECT_EQ(saved, rewarded);
    other.close();

    w.openScreen();
    w.frame();
    EXPECT_EQ(w.state(), "reward");
    EXPECT_TRUE(w.flags->getBool("bonus"));
    EXPECT_EQ(w.text("TimeText"), "02:30");
}

TEST(TVrewardControllerTest, WithoutASaveStoreTheButtonOffersAVideoAndARewardIsReported) {
    VideoWorld w;
    w.t.engine.provide<SaveStore>(nullptr);
    w.openScreen();
    w.frame();
    EXPECT_EQ(w.state(), "watch");
    w.tv->SetTVrewardTime();
    bool reported = false;
    for (const auto& e : w.t.logged.entries())
        reported |= e.level == LogLevel::Error && e.text.find("TVrewardTime") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace hm
