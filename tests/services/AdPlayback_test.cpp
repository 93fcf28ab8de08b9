/*
 * Drives a small state machine through showing an advert and checks which flag is set, where the
 * machine stands, and what was logged or asked of the service. Entering Show makes StateVideoAds
 * load, check and show a placement and then listen; the outcome arrives later through a finish
 * callback, which sets a flag and moves the machine to Done. A recording service stands in for the
 * advert network, so the tests send the callbacks themselves. The last test runs the same graph
 * against the local player instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "platform/services/LocalAdvertService.h"
#include "platform/params/ParameterContainer.h"
#include "platform/services/RecordingAdvertService.h"
#include "platform/services/ServiceSettings.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Label.h"
#include "platform/core/Scene.h"
#include "services/Addformat.h"
#include "services/StateVideoAds.h"
#include "platform/load/SceneLoader.h"
#include "support/SceneFileWorld.h"
#include "support/TestEngine.h"

namespace hm {
void registerServicesClasses(ClassRegistry& registry);
namespace {

// A graph as the game authors it: "Show" plays an advert and moves on to "Done"; the three flags live in
// the object's own container.
constexpr const char* kAdsScene = R"(objects:
  - name: Ads
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Rewarded, type: Bool, value: REWARDED}
            - {name: Success, type: Bool, value: false}
            - {name: Failure, type: Bool, value: false}
      - class: StateVideoAds
        id: ads
        fields:
          rewardedParameter: {container: /Ads, name: Rewarded}
          successPrameter: {container: /Ads, name: Success}
          failurePrameter: {container: /Ads, name: Failure}
          nextState: {to: Done}
      - class: StateMachine
        fields:
          startState: Idle
          states:
            - {name: Idle}
            - {name: Show, behaviours: ["#ads"]}
            - {name: Done}
)";

// Scene-file loading as a plain object, so a table of cases can make a fresh one per case.
struct AdsWorld : test::SceneFileWorld {
    RecordingAdvertService service;
    // These three are null until build() has run. They point at components of the loaded scene, so
    // they must not be used once the Ads object is destroyed.
    ParameterContainer* flags = nullptr;
    StateMachine* machine = nullptr;
    StateVideoAds* ads = nullptr;

    // The process id in the name keeps test processes that run side by side apart. Classes and
    // service are registered here because the scene loaded by build() names those classes and its
    // behaviour needs the service.
    AdsWorld() : SceneFileWorld("ads_" + std::to_string(::getpid())) {
        registerServicesClasses(registry);
        t.engine.provide<AdvertService>(&service);
    }

    // Fills in the scene, loads it and runs one frame so that the machine has entered Idle.
    // Service states a test wants to differ can be set before or after, as long as it is before
    // show(). An ASSERT here ends only this method, not the calling test.
    void build(bool rewarded) {
        std::string yaml = kAdsScene;
        // The 8 is the length of REWARDED. The search is case-sensitive, so the parameter name
        // Rewarded is passed over and only the value is replaced.
        yaml.replace(yaml.find("REWARDED"), 8, rewarded ? "true" : "false");
        Scene& s = load("ads", yaml);
        GameObject& o = object(s, "/Ads");
        flags = o.getComponent<ParameterContainer>();
        machine = o.getComponent<StateMachine>();
        ads = o.getComponent<StateVideoAds>();
        t.frame();
        ASSERT_EQ(machine->currentStateName(), "Idle");
    }
    // Idle has no way out in the authored graph, so the tests push the machine into Show by hand.
    // The behaviour begins within this call, with no frame needed.
    void show() { machine->transition("Show"); }
    bool success() const { return flags->getBool("Success"); }
    bool failure() const { return flags->getBool("Failure"); }
    std::vector<std::string> lines(LogLevel level) const {
        std::vector<std::string> out;
        for (auto& e : t.logged.entries())
            if (e.level == level) out.push_back(e.text);
        return out;
    }
    // Unlike lines(), this keeps entries of every level, so a comparison also catches a line that
    // should not have been logged at all.
    std::vector<std::string> allLines() const {
        std::vector<std::string> out;
        for (auto& e : t.logged.entries()) out.push_back(e.text);
        return out;
    }
};

// Gives tests that need a single world a fresh one each. Tests that loop over cases use the
// separate AdPlayback suite, because googletest does not let TEST and TEST_F share a suite name.
struct AdPlaybackTest : ::testing::Test, AdsWorld {};

TEST(AdPlayback, OutcomeOfTheShownAdvertSetsOneFlagAndMovesOn) {
    struct Case {
        bool rewarded;
        ShowResult result;
        // Follows from the Rewarded flag: true asks for rewardedVideo, false for video.
        std::string placement;
        bool success, failure;
        std::string state;                   // where the machine stands after the finish
        std::vector<std::string> afterFinish;  // the log lines of the finish callback
        bool warned;
    };
    const Case cases[] = {
        {true, ShowResult::Finished, "rewardedVideo", true, false, "Done", {"rewardedVideoの表示終了", "広告の表示成功"}, false},
        {false, ShowResult::Finished, "video", true, false, "Done", {"videoの表示終了", "広告の表示成功"}, false},
        {true, ShowResult::Skipped, "rewardedVideo", false, true, "Done", {"rewardedVideoの表示終了", "広告スキップ"}, false},
        {false, ShowResult::Skipped, "video", false, true, "Done", {"videoの表示終了", "広告スキップ"}, false},
        {true, ShowResult::Failed, "rewardedVideo", false, true, "Done", {"rewardedVideoの表示終了", "広告の表示失敗"}, true},
        {false, ShowResult::Failed, "video", false, true, "Done", {"videoの表示終了", "広告の表示失敗"}, true},
        // An outcome the service should never report: logged as ended, nothing else.
        {true, ShowResult(7), "rewardedVideo", false, false, "Show", {"rewardedVideoの表示終了"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement + " " + showResultName(c.result));
        // A new world for each case, since flags are never cleared by the behaviour and the log
        // would carry over.
        AdsWorld f;
        f.build(c.rewarded);
        f.show();
        EXPECT_EQ(f.service.shown, std::vector<std::string>{c.placement});
        EXPECT_EQ(f.service.loaded, std::vector<std::string>{c.placement});
        EXPECT_EQ(f.machine->currentStateName(), "Show");  // waits for the outcome
        EXPECT_FALSE(f.success() || f.failure());
        // An extra frame shows that Show does not end by itself; only the finish callback moves
        // the machine on.
        f.t.frame();
        EXPECT_EQ(f.machine->currentStateName(), "Show");
        // Drops the lines logged while showing, so that afterFinish has to match the callback's
        // output exactly.
        f.t.logged.clear();
        f.service.sendFinish(c.placement, c.result);
        EXPECT_EQ(f.allLines(), c.afterFinish);
        EXPECT_EQ(f.success(), c.success);
        EXPECT_EQ(f.failure(), c.failure);
        EXPECT_EQ(f.machine->currentStateName(), c.state);
        // Only a failed advert is logged as a warning; a skipped one also sets Failure but stays
        // below that level.
        EXPECT_EQ(f.t.logged.contains("広告の表示失敗", LogLevel::Warning), c.warned);
    }
}

// Readiness is asked twice, once before loading and once before showing, and each refusal logs its
// own warning. No frame runs after show(), so the failure and the move to Done both happen while
// the state is being entered.
TEST_F(AdPlaybackTest, ServiceNotReadyWarnsTwiceFailsAndShowsNothing) {
    service.ready = false;
    build(true);
    show();
    EXPECT_EQ(lines(LogLevel::Warning),
              (std::vector<std::string>{"広告全体の準備が出来ていません", "動画広告の準備が出来ていません"}));
    EXPECT_TRUE(failure());
    EXPECT_FALSE(success());
    EXPECT_EQ(machine->currentStateName(), "Done");
    EXPECT_TRUE(service.loaded.empty());
    EXPECT_TRUE(service.asked.empty());
    EXPECT_TRUE(service.shown.empty());
}

// The service as a whole is ready here, so the load is still requested; the placement's own state
// then stops the show. With NoFill, for example, the warning ends in NoFill, Failure is set and
// nothing is shown.
TEST(AdPlayback, PlacementNotReadyWarnsWithItsStateAndFails) {
    const std::pair<PlacementState, std::string> cases[] = {{PlacementState::Waiting, "Waiting"},
                                                            {PlacementState::NoFill, "NoFill"},
                                                            {PlacementState::Disabled, "Disabled"},
                                                            {PlacementState::NotAvailable, "NotAvailable"}};
    for (const auto& [state, name] : cases) {
        SCOPED_TRACE(name);
        AdsWorld f;
        f.service.states["video"] = state;
        f.build(false);
        f.show();
        EXPECT_EQ(f.lines(LogLevel::Warning), std::vector<std::string>{"videoの準備が出来ていません。現在の状態 : " + name});
        EXPECT_TRUE(f.failure());
        EXPECT_FALSE(f.success());
        EXPECT_EQ(f.machine->currentStateName(), "Done");
        EXPECT_EQ(f.service.loaded, std::vector<std::string>{"video"});
        EXPECT_TRUE(f.service.shown.empty());
    }
}

TEST_F(AdPlaybackTest, ListensOnlyAfterTheShowWasAskedForAndOnEveryBegin) {
    build(false);
    show();
    // Listening comes last, so callbacks the service sends during load or show do not reach the
    // behaviour. Moving it earlier would change what is logged.
    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"isReady", "load video", "isReady", "state video", "show video", "listen"}));
    service.sendFinish("video", ShowResult::Finished);
    ASSERT_EQ(machine->currentStateName(), "Done");
    // The flags are the graph's to clear; the behaviour only ever sets them.
    flags->setBool("Success", false);
    show();
    EXPECT_EQ(service.listens, 2);
    // Two listens must leave one listener, otherwise a single finish would be handled twice.
    EXPECT_EQ(service.listeners.size(), 1u);
    service.sendFinish("video", ShowResult::Finished);
    EXPECT_TRUE(success());
    EXPECT_EQ(machine->currentStateName(), "Done");
}

// Success is already true when the advert fails. The failure does not reset it, so both flags end
// up true and a graph that replays adverts has to clear them between runs.
TEST_F(AdPlaybackTest, FlagsAreOnlyEverSetTrue) {
    build(true);
    flags->setBool("Success", true);
    show();
    service.sendFinish("rewardedVideo", ShowResult::Failed);
    EXPECT_TRUE(success());
    EXPECT_TRUE(failure());
}

// An error does not count as an outcome: it sets no flag, logs no warning, and leaves the machine
// in Show until a finish arrives.
TEST_F(AdPlaybackTest, OtherCallbacksOnlyLog) {
    build(true);
    show();
    t.logged.clear();
    service.sendReady("rewardedVideo");
    service.sendStart("rewardedVideo");
    service.sendError("no network");
    EXPECT_EQ(allLines(),
              (std::vector<std::string>{"rewardedVideoの準備が完了", "rewardedVideoの広告が開始", "広告でエラー発生 : no network"}));
    EXPECT_EQ(t.logged.count(LogLevel::Warning), 0);
    EXPECT_FALSE(success() || failure());
    EXPECT_EQ(machine->currentStateName(), "Show");
}

// The rewarded advert was shown, but the finish names video. The callback does not compare the
// two, so Success is set all the same.
TEST_F(AdPlaybackTest, AFinishOfAnyPlacementIsTakenAsThisAdvertsOutcome) {
    build(true);
    show();
    service.sendFinish("video", ShowResult::Finished);
    EXPECT_TRUE(success());
    EXPECT_EQ(machine->currentStateName(), "Done");
}

TEST_F(AdPlaybackTest, ADestroyedBehaviourHearsNothing) {
    build(true);
    show();
    GameObject& o = ads->gameObject();
    t.engine.destroy(o);
    // The frame lets the destruction take effect. Flags and machine sat on the same object and are
    // gone as well, so only the service is looked at afterwards.
    t.frame();
    service.sendFinish("rewardedVideo", ShowResult::Finished);
    EXPECT_EQ(service.listeners.size(), 0u);
}

TEST_F(AdPlaybackTest, AddformatInitialisesWithTheSettingBeforeItsFirstFrameWithTestModeOff) {
    ServiceSettings settings;
    settings.advertGameId = "3141592";
    t.engine.provide<ServiceSettings>(&settings);
    Scene& s = t.engine.createScene("boot");
    s.createObject("Ads").addComponent<Addformat>();
    EXPECT_TRUE(service.initialized.empty());  // not at creation
    t.frame();
    ASSERT_EQ(service.initialized.size(), 1u);
    EXPECT_EQ(service.initialized[0].gameId, "3141592");
    EXPECT_FALSE(service.initialized[0].testMode);
    // A second frame must not initialise the service again.
    t.frame();
    EXPECT_EQ(service.initialized.size(), 1u);
}

// The whole way with the local player: Addformat starts the service, the graph shows the rewarded
// advert, the countdown runs on the UTC clock whatever the time scale, and skipping counts as failure.
TEST(AdPlayback, LocalPlayerEndToEnd) {
    struct Case {
        bool skip;
        bool success, failure;
    };
    for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(c.skip ? "skipped" : "watched");
        AdsWorld f;
        LocalAdvertService local(f.t.engine, {"rewardedVideo", "video"}, 5);
        ServiceSettings settings;
        settings.advertGameId = "1234567";
        f.t.engine.provide<ServiceSettings>(&settings);
        // Replaces the recording service that the AdsWorld constructor provided. It has to happen
        // before the first frame, when Addformat looks for the service to start.
        f.t.engine.provide<AdvertService>(&local);
        f.t.engine.createScene("boot").createObject("Init").addComponent<Addformat>();
        // The frame inside build() also runs Addformat in the boot scene, which is why the local
        // service is ready right after.
        f.build(true);
        ASSERT_TRUE(local.isReady());
        f.show();
        ASSERT_NE(local.player(), nullptr);
        // The ready of the load came before the behaviour listened.
        EXPECT_FALSE(f.t.logged.contains("rewardedVideoの準備が完了", LogLevel::Info));
        // Stops scaled time, so a countdown that followed it would never end.
        f.t.engine.setTimeScale(0);
        f.t.frame(2);
        EXPECT_EQ(f.machine->currentStateName(), "Show");
        if (c.skip) {
            GameObject* skip = f.t.engine.find("Skip");
            ASSERT_NE(skip, nullptr);
            f.t.engine.click(*skip);
        } else {
            // The 2 before and the 3 here add up to the 5 given to the service, so the advert ends
            // within this call; after the first 2 it was still running.
            f.t.frame(3);
        }
        EXPECT_EQ(f.success(), c.success);
        EXPECT_EQ(f.failure(), c.failure);
        EXPECT_EQ(f.machine->currentStateName(), "Done");
        // The player object is looked for only after one more frame, which gives its removal time
        // to take effect.
        f.t.frame();
        EXPECT_EQ(f.t.engine.find("AdvertPlayer"), nullptr);
    }
}

}  // namespace
}  // namespace hm
