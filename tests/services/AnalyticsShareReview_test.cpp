#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/params/ParameterContainer.h"
#include "platform/basics/PersistentDataFolder.h"
#include "platform/services/RecordingAdvertService.h"
#include "platform/services/RecordingAdvertisingIdPermission.h"
#include "platform/services/RecordingAnalyticsService.h"
#include "platform/services/RecordingShareSheet.h"
#include "platform/services/RecordingStoreReview.h"
#include "platform/services/LocalStoreReview.h"
#include "platform/load/SceneLoader.h"
#include "platform/draw/ScreenCapture.h"
#include "platform/services/ServiceSettings.h"
#include "platform/graphs/flow/Flowchart.h"
#include "services/AnalyticsEndGames.h"
#include "services/FlowAnalyticsCustomEvent.h"
#include "services/InReview.h"
#include "services/ShereButton.h"
#include "support/TestEngine.h"

namespace hm {
void registerServicesClasses(ClassRegistry& registry);
namespace {

// ---- analytics on pause ----

struct PauseReport : ::testing::Test {
    test::TestEngine t;
    RecordingAnalyticsService analytics;
    ParameterContainer* stats = nullptr;
    AnalyticsEndGames* reporter = nullptr;

    // Builds a container with Stat1 to Stat8 holding 10 to 80 and a boolean Flag, and points the
    // reporter's nine keys at it. Key9 names a parameter that is deliberately never added. The
    // closing frame lets the components start before a test sends a pause.
    PauseReport() {
        t.engine.provide<AnalyticsService>(&analytics);
        Scene& s = t.engine.createScene("main");
        GameObject& o = s.createObject("Analytics");
        stats = &o.addComponent<ParameterContainer>();
        for (int i = 1; i <= 8; ++i) stats->addInt("Stat" + std::to_string(i), i * 10);
        stats->addBool("Flag", true);
        reporter = &o.addComponent<AnalyticsEndGames>();
        reporter->setParameterContainer(stats);
        reporter->CustomName = "Shoku";
        reporter->CustomName2 = "Scene";
        reporter->CustomName3 = "Talk";
        reporter->Key1 = "Stat1";
        reporter->Key2 = "Stat2";
        reporter->Key3 = "Stat3";
        reporter->Key4 = "Stat4";
        reporter->Key5 = "Stat5";
        reporter->Key6 = "Stat6";
        reporter->Key7 = "Stat7";
        reporter->Key8 = "Stat8";
        reporter->Key9 = "Missing";
        t.frame();
    }
};

// The nine keys are split over three events as two, five and two, in key order. Only a pause sends
// them: neither resuming nor losing focus does.
TEST_F(PauseReport, EachPauseSendsTheThreeEventsInOrderAndResumingSendsNothing) {
    t.engine.sendPause(false);
    t.engine.sendFocus(false);
    EXPECT_TRUE(analytics.events.empty());
    t.engine.sendPause(true);
    ASSERT_EQ(analytics.events.size(), 3u);
    EXPECT_EQ(analytics.events[0].name, "Shoku");
    EXPECT_EQ(analytics.events[0].values, (AnalyticsValues{{"Stat1", 10}, {"Stat2", 20}}));
    EXPECT_EQ(analytics.events[1].name, "Scene");
    EXPECT_EQ(analytics.events[1].values,
              (AnalyticsValues{{"Stat3", 30}, {"Stat4", 40}, {"Stat5", 50}, {"Stat6", 60}, {"Stat7", 70}}));
    EXPECT_EQ(analytics.events[2].name, "Talk");
    // An absent statistic is reported as 0, as an integer.
    EXPECT_EQ(analytics.events[2].values, (AnalyticsValues{{"Stat8", 80}, {"Missing", 0}}));

    // The next pause reads the values afresh into the same dictionaries.
    stats->setInt("Stat1", 11);
    t.engine.sendPause(false);
    // Still three: resuming between the two pauses added nothing.
    EXPECT_EQ(analytics.events.size(), 3u);
    t.engine.sendPause(true);
    ASSERT_EQ(analytics.events.size(), 6u);
    EXPECT_EQ(analytics.events[3].values, (AnalyticsValues{{"Stat1", 11}, {"Stat2", 20}}));
}

// One reporter serves all the cases, so its dictionary grows from case to case. After the first
// case it holds Stat2, and that entry is still there when the second case reports Flag and Stat1.
// The comparison therefore looks up the expected keys one by one and does not compare whole
// dictionaries.
TEST_F(PauseReport, KeysThatRepeatOrDoNotReadAsIntegersStillReportSoundly) {
    struct Case {
        std::string key1, key2;
        AnalyticsValues expected;
    };
    const Case cases[] = {
        {"Stat2", "Stat2", {{"Stat2", 20}}},           // one entry for one name
        {"Flag", "Stat1", {{"Flag", 0}, {"Stat1", 10}}},  // a boolean is no integer: 0
        {"", "Stat1", {{"", 0}, {"Stat1", 10}}},          // an unset key is still a key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key1 + "/" + c.key2);
        // Cleared so that the event at index 0 belongs to this case.
        analytics.events.clear();
        reporter->Key1 = c.key1;
        reporter->Key2 = c.key2;
        t.engine.sendPause(true);
        ASSERT_EQ(analytics.events.size(), 3u);
        // The dictionary is reused: a key of an earlier report stays with its last value.
        for (const auto& [key, value] : c.expected) EXPECT_EQ(analytics.events[0].values.at(key), value) << key;
    }
}

// Without a container the three events still go out, with each looked-up value reported as 0, so a
// pause never depends on the container being set.
TEST_F(PauseReport, NoContainerReportsZeros) {
    reporter->setParameterContainer(nullptr);
    t.engine.sendPause(true);
    ASSERT_EQ(analytics.events.size(), 3u);
    EXPECT_EQ(analytics.events[0].values, (AnalyticsValues{{"Stat1", 0}, {"Stat2", 0}}));
}

// ---- flowchart commands ----

struct FlowWorld {
    // Holds an engine, a scene folder and the recording services for one flowchart run. It is a
    // plain struct and not a fixture, so a loop over cases can create a new one each time.
    test::TestEngine t;
    ClassRegistry registry;
    std::filesystem::path dir;
    RecordingAnalyticsService analytics;
    RecordingStoreReview review;
    RecordingAdvertisingIdPermission permission;

    // The folder is emptied first, because an earlier world in the same process uses the same
    // name. Both class sets are registered before the loader is made, since the flow scene mixes
    // platform classes with service commands.
    FlowWorld() {
        registerPlatformClasses(registry);
        registerServicesClasses(registry);
        dir = std::filesystem::path(::testing::TempDir()) / ("flows_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        t.engine.setSceneSource(SceneLoader(registry, dir.string()).source());
        t.engine.provide<AnalyticsService>(&analytics);
        t.engine.provide<StoreReview>(&review);
        t.engine.provide<AdvertisingIdPermission>(&permission);
    }
    // Removes the scene file, so the next world starts from an empty folder.
    ~FlowWorld() { std::filesystem::remove_all(dir); }

    // A flowchart whose one block runs the command, then sets "after", all on start.
    Flowchart& run(const std::string& command) {
        // The command text is one YAML mapping and must carry the id cmd, which the block refers
        // to. The temporary stream closes at the end of this statement, so the file is complete
        // before the scene is loaded from it.
        std::ofstream(dir / "flow.yaml") << "scene: flow\nobjects:\n  - name: F\n    components:\n      - " << command
                                         << R"(
      - {class: SetVariable, id: after, fields: {variable: after, type: Bool, value: {value: true}}}
      - class: Flowchart
        fields:
          variables: [{name: after, type: Bool, value: false}]
          blocks:
            - {name: Main, onStart: true, commands: ["#cmd", "#after"]}
)";
        Scene* s = t.engine.loadScene("flow", LoadSceneMode::Additive);
        // A scene that fails to load turns each log entry into a test failure, which shows the
        // reason. The static empty flowchart only gives the caller a valid reference to return to;
        // its checks then fail in the ordinary way.
        if (!s) {
            for (auto& e : t.logged.entries()) ADD_FAILURE() << e.text;
            static Flowchart none;
            return none;
        }
        // The block starts on this frame. Once it has run, the variable after is true only if the
        // tested command let the block go on.
        t.frame();
        return *s->findByPath("/F")->getComponent<Flowchart>();
    }
};

// The Key field becomes the name of the single value, which is sent as the boolean false. Key step
// therefore arrives as step: false under the event name TutorialEnd.
TEST(FlowCommands, CustomEventSendsItsKeyAsFalseAndGoesOn) {
    FlowWorld w;
    Flowchart& flow = w.run("{class: FlowAnalyticsCustomEvent, id: cmd, fields: {CustomName: TutorialEnd, Key: step}}");
    EXPECT_TRUE(flow.getBool("after"));
    ASSERT_EQ(w.analytics.events.size(), 1u);
    EXPECT_EQ(w.analytics.events[0].name, "TutorialEnd");
    EXPECT_EQ(w.analytics.events[0].values, (AnalyticsValues{{"step", false}}));
}

// The store is asked in both cases and the request is counted either way; a store that cannot ask
// only adds the warning. The command does not need an InReview in the scene, as one is created on
// demand.
TEST(FlowCommands, ReviewAsksTheStoreAndWarnsWhereThereIsNone) {
    struct Case {
        bool storeCanAsk;
        bool warned;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        FlowWorld w;
        w.review.supported = c.storeCanAsk;
        Flowchart& flow = w.run("{class: FlowInReview, id: cmd}");
        EXPECT_TRUE(flow.getBool("after"));
        EXPECT_EQ(w.review.requests, 1);
        EXPECT_EQ(w.t.logged.contains("This platform is not support RequestReview.", LogLevel::Warning), c.warned);
        EXPECT_NE(w.t.engine.find("InReview"), nullptr);
    }
}

TEST(FlowCommands, RequestIdfaGoesOnAtOnceAndTheLaterAnswerReachesTheAdvertService) {
    struct Case {
        AdvertisingIdAnswer answer;
        bool allowed;
    };
    // Only Allowed is passed on as true. Denied and Unavailable both reach the advert service as
    // false, and only the log tells them apart.
    for (const Case c : {Case{AdvertisingIdAnswer::Allowed, true}, Case{AdvertisingIdAnswer::Denied, false},
                         Case{AdvertisingIdAnswer::Unavailable, false}}) {
        SCOPED_TRACE(advertisingIdAnswerName(c.answer));
        FlowWorld w;
        RecordingAdvertService adverts;
        w.t.engine.provide<AdvertService>(&adverts);
        Flowchart& flow = w.run("{class: RequestIDFA, id: cmd}");
        EXPECT_TRUE(flow.getBool("after"));
        EXPECT_EQ(w.permission.requests, 1);
        // Nothing is passed on before the player answers, although the flowchart has already
        // finished its block.
        EXPECT_TRUE(adverts.advertisingIdAnswers.empty());
        // The flowchart is gone before the player answers: the answer still arrives.
        w.t.engine.unloadScene("flow");
        // The flow reference is no longer valid here, as its scene was unloaded. The answer
        // handler must therefore not rely on the command that made the request.
        w.permission.answer(c.answer);
        EXPECT_EQ(adverts.advertisingIdAnswers, std::vector<bool>{c.allowed});
        EXPECT_TRUE(w.t.logged.contains("advertising identifier: " + advertisingIdAnswerName(c.answer), LogLevel::Info));
    }
}

// ---- the review component ----

TEST(InReviewTest, FoundOrMadeOnceAndMadeAgainWhenDestroyed) {
    // The local store cannot ask for a review, which lets the end of the test check the warning as
    // well as the lookup.
    test::TestEngine t;
    LocalStoreReview store;
    t.engine.provide<StoreReview>(&store);
    Scene& s = t.engine.createScene("main");

    // One already in the scene is found.
    GameObject& authored = s.createObject("Reviews");
    auto& placed = authored.addComponent<InReview>();
    EXPECT_EQ(InReview::Instance(t.engine), &placed);
    t.engine.destroy(authored);
    // Destruction has taken effect after this frame, so the next lookup must not return the placed
    // component.
    t.frame();

    // None left: a new object named after the class, kept for later uses.
    InReview* made = InReview::Instance(t.engine);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "InReview");
    EXPECT_EQ(InReview::Instance(t.engine), made);
    // One root proves two things: the destroyed Reviews object is gone, and the two lookups
    // created a single object between them.
    EXPECT_EQ(t.engine.findScene("main")->roots().size(), 1u);

    made->RequestReview();
    EXPECT_TRUE(t.logged.contains("This platform is not support RequestReview.", LogLevel::Warning));
    EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
}

// ---- the share button ----

// Writes the picture when the test says the frame was drawn, as the front end does after drawing.
class FakeCapture final : public ScreenCapture {
public:
    // Paths requested but not yet written. Holding them back lets a test look at the time between
    // the request and the finished picture.
    std::vector<std::string> asked;
    void captureScreenshot(const std::string& path) override { asked.push_back(path); }
    void draw(const std::string& contents) {
        // Writes the same contents to each requested path and then forgets the requests, so a
        // second draw without a new capture writes nothing.
        for (auto& p : asked) std::ofstream(p, std::ios::binary) << contents;
        asked.clear();
    }
};

// Sets up a share button with a data folder of its own, settings with a store link, a capture that
// writes only on demand and a recording share sheet. The folder is removed at both ends, so no
// picture from another run can be mistaken for a new one.
struct Share : ::testing::Test {
    test::TestEngine t;
    std::filesystem::path folder;
    PersistentDataFolder data;
    ServiceSettings settings;
    FakeCapture capture;
    RecordingShareSheet sheet;
    GameObject* button = nullptr;
    ShereButton* share = nullptr;

    Share() {
        folder = std::filesystem::path(::testing::TempDir()) / ("share_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        data.setPath(folder);
        settings.storePageLink = "https://store.example.invalid/hm";
        t.engine.provide<PersistentDataFolder>(&data);
        t.engine.provide<ServiceSettings>(&settings);
        t.engine.provide<ScreenCapture>(&capture);
        t.engine.provide<ShareSheet>(&sheet);
        // The button is created last, after the services it uses, and no frame has run yet. Each
        // test runs the first frame itself, and that frame hides the button.
        button = &t.engine.createScene("main").createObject("Share");
        share = &button->addComponent<ShereButton>();
    }
    ~Share() override { std::filesystem::remove_all(folder); }
    // The file name has to match the one the button uses, since tests place and look for pictures
    // at this path.
    std::string image() const { return (folder / "image.png").string(); }
};

TEST_F(Share, HiddenAtCreationUntilSomethingShowsIt) {
    EXPECT_TRUE(button->activeSelf());
    t.frame();
    EXPECT_FALSE(button->activeSelf());
    // A hidden button refuses the click, so tests that tap it have to activate it first.
    EXPECT_FALSE(t.engine.click(*button));
    button->setActive(true);
    t.frame();
    EXPECT_TRUE(button->activeSelf());  // hidden once, at creation only
}

TEST_F(Share, ATapCapturesAfreshAndSharesOnlyOnceThePictureIsThere) {
    t.frame();
    button->setActive(true);
    // A leftover picture would satisfy the wait for a file at once, and the old image would be
    // shared. The button has to delete it before asking for the capture.
    std::ofstream(image(), std::ios::binary) << "old picture";
    ASSERT_TRUE(t.engine.click(*button));
    // The old picture went before the capture was asked for.
    EXPECT_FALSE(std::filesystem::exists(image()));
    EXPECT_EQ(capture.asked, std::vector<std::string>{image()});
    // The share waits for the file and not for a number of frames, so these three frames must not
    // release it.
    for (int i = 0; i < 3; ++i) t.frame();
    EXPECT_TRUE(sheet.shares.empty());
    capture.draw("new picture");
    // The waiting share notices the file on the next frame, not at the moment it is written.
    t.frame();
    ASSERT_EQ(sheet.shares.size(), 1u);
    EXPECT_EQ(sheet.shares[0].text, "『Hollowmere』で新しい触手を収穫");
    EXPECT_EQ(sheet.shares[0].link, "https://store.example.invalid/hm");
    EXPECT_EQ(sheet.shares[0].imagePath, folder.string() + "/image.png");
    EXPECT_EQ(sheet.shares[0].imageContents, "new picture");
    EXPECT_EQ(share->sharesWaiting(), 0u);
    // Another frame with the picture still on disk must not share it a second time.
    t.frame();
    EXPECT_EQ(sheet.shares.size(), 1u);
}

TEST_F(Share, APictureThatNeverLandsLeavesTheShareWaiting) {
    t.frame();
    button->setActive(true);
    // With no capture service the click logs an error but still queues the share, which is why a
    // picture that turns up by other means can complete it.
    t.engine.provide<ScreenCapture>(nullptr);
    t.engine.click(*button);
    EXPECT_TRUE(t.logged.contains("no screen capture", LogLevel::Error));
    // There is no time limit on the wait, or at least none within 100 frames.
    for (int i = 0; i < 100; ++i) t.frame();
    EXPECT_TRUE(sheet.shares.empty());
    EXPECT_EQ(share->sharesWaiting(), 1u);
    // Once a picture does appear, the share goes out.
    std::ofstream(image(), std::ios::binary) << "late";
    t.frame();
    EXPECT_EQ(sheet.shares.size(), 1u);
}

// An empty folder path stops the tap before anything else happens. No capture is requested and no
// share is queued, unlike the case of a missing capture service, where the share stays waiting.
TEST_F(Share, NoDataFolderDeletesNothingAndSharesNothing) {
    t.frame();
    button->setActive(true);
    data.setPath({});
    t.engine.click(*button);
    t.frame();
    EXPECT_TRUE(capture.asked.empty());
    EXPECT_TRUE(sheet.shares.empty());
    EXPECT_EQ(share->sharesWaiting(), 0u);
    EXPECT_TRUE(t.logged.contains("no persistent data folder", LogLevel::Error));
}

}  // namespace
}  // namespace hm
