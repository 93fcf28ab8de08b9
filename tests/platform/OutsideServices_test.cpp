/*
 * Runs the services that take the place of store and network ones on a local machine (adverts,
 * analytics, sharing, settings) and the coroutine type Routine. Most tests build their own
 * TestEngine, act on it through its manual clock, its frames and its clicks, then read back what
 * came out: callbacks noted by Listener, lines in a scratch folder, or messages in the captured
 * log. Time moves only when a test moves it, so countdowns and time stamps can be compared
 * exactly. Tests that write files use scratch() and remove the folder as their last step.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/FileAnalyticsService.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Label.h"
#include "platform/services/LocalAdvertService.h"
#include "platform/services/LocalServices.h"
#include "platform/services/LocalShareSheet.h"
#include "platform/basics/Routine.h"
#include "platform/core/Scene.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/StoreReview.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// The process id keeps parallel runs of the suite apart. Within one process the same name gives
// the same path, and the folder is emptied on each call, so a loop that asks again starts clean,
// as does a test whose earlier run stopped before its own removal.
std::filesystem::path scratch(const std::string& name) {
    auto p = std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// getline strips the newline, so a line's size here is one less than its bytes in the file, and a
// final newline adds no empty entry. A file that cannot be opened gives an empty list, which then
// fails the caller's comparison.
std::vector<std::string> readLines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Notes every callback as a line.
struct Listener final : AdvertListener {
    // Kept in order of arrival, so comparing the whole vector checks the order and the number of
    // callbacks as well as their text.
    std::vector<std::string> heard;
    void onAdvertReady(const std::string& p) override { heard.push_back("ready " + p); }
    void onAdvertError(const std::string& m) override { heard.push_back("error " + m); }
    void onAdvertStart(const std::string& p) override { heard.push_back("start " + p); }
    void onAdvertFinish(const std::string& p, ShowResult r) override {
        heard.push_back("finish " + p + " " + showResultName(r));
    }
};

// Two placements and an advert of 5 seconds. The engine is declared before the service and so is
// destroyed after it, which keeps the service's reference to it valid to the end.
struct LocalAdverts : ::testing::Test {
    test::TestEngine t;
    LocalAdvertService service{t.engine, {"rewardedVideo", "video"}, 5};
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    LocalAdverts() { service.addListener(listener); }
    // Gives an empty string when no advert is up, so a comparison made too late fails with a
    // readable message. The label is looked up afresh on each call, as the player's objects go
    // away when the advert ends.
    std::string countdown() const {
        auto* p = service.player();
        if (!p) return "";
        return p->gameObject().findChild("Countdown")->getComponent<Label>()->text;
    }
};

TEST_F(LocalAdverts, ReadyOnlyOnceInitialisedWithDigits) {
    EXPECT_FALSE(service.isReady());
    EXPECT_EQ(service.placementState("video"), PlacementState::NotAvailable);
    // A refused id leaves the service uninitialised but still able to take a good id from a later
    // call.
    service.initialize("12ab", false);
    EXPECT_FALSE(service.isReady());
    EXPECT_TRUE(t.logged.contains("\"12ab\" is not a string of decimal digits", LogLevel::Error));
    service.initialize("0000000", false);
    EXPECT_TRUE(service.isReady());
    EXPECT_EQ(service.placementState("video"), PlacementState::Ready);
    EXPECT_EQ(service.placementState("rewardedVideo"), PlacementState::Ready);
    EXPECT_EQ(service.placementState("banner"), PlacementState::NotAvailable);
    // Initialising told the listener nothing; the callbacks come from load(). A placement that is
    // already ready is reported at once, and a name outside the list given to the constructor is
    // an error.
    service.load("video");
    service.load("banner");
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ready video", "error no placement \"banner\""}));
}

TEST_F(LocalAdverts, CountsDownOnTheUtcClockAndFinishesWhenTheTimeHasPassed) {
    service.initialize("1", false);
    service.show("rewardedVideo");
    // The start callback arrives inside show(), before any frame has run.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"start rewardedVideo"});
    ASSERT_NE(service.player(), nullptr);
    EXPECT_EQ(countdown(), "あと 5 秒");
    // One advert plays at a time: while rewardedVideo is up, the other placement answers Waiting,
    // not Ready.
    EXPECT_EQ(service.placementState("video"), PlacementState::Waiting);
    // Scaled time stands still; the advert does not.
    t.engine.setTimeScale(0);
    // The seconds left are rounded up: 5 - 2.5 = 2.5 shows as 3.
    t.frame(2.5);
    EXPECT_EQ(countdown(), "あと 3 秒");
    // Stops one tick short of the full 5 seconds. What remains is a single tick, which still
    // rounds up to 1 second, and the advert must not have finished yet.
    t.clock.advance(TimeSpan::fromSeconds(2.5) - TimeSpan::fromTicks(1));
    // The step itself is given 0 seconds, so the countdown can only be right if it is read from
    // the clock and not summed from frame times.
    t.engine.step(0);
    EXPECT_EQ(countdown(), "あと 1 秒");
    EXPECT_EQ(listener->heard.size(), 1u);
    // The last tick brings the elapsed time to exactly 5 seconds. The end is inclusive: reaching
    // the length finishes the advert, without waiting for more to pass.
    t.clock.advance(TimeSpan::fromTicks(1));
    t.engine.step(0);
    EXPECT_EQ(listener->heard.back(), "finish rewardedVideo Finished");
    EXPECT_EQ(service.player(), nullptr);
    EXPECT_EQ(service.placementState("video"), PlacementState::Ready);
    EXPECT_EQ(t.engine.find("AdvertPlayer"), nullptr);
    // Well past the end, to show that finish is reported once: start and finish stay the only two
    // entries.
    t.frame(10);
    EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(LocalAdverts, SkipEndsTheAdvertAsSkippedAndBlocksTapsBelow) {
    service.initialize("1", false);
    service.show("video");
    t.frame();
    GameObject* root = t.engine.find("AdvertPlayer");
    ASSERT_NE(root, nullptr);
    // The player belongs to the engine's persistent scene, not to whichever scene asked for the
    // advert.
    EXPECT_EQ(root->scene(), &t.engine.persistentScene());
    ASSERT_NE(root->findChild("Backdrop"), nullptr);
    GameObject* skip = root->findChild("Skip");
    ASSERT_NE(skip, nullptr);
    // The click reports the finish at once; no frame is run between it and the check below.
    t.engine.click(*skip);
    EXPECT_EQ(listener->heard.back(), "finish video Skipped");
    // A second tap in the same frame changes nothing.
    t.engine.click(*skip);
    EXPECT_EQ(listener->heard.size(), 2u);
    // Runs past the 5 seconds the advert would have lasted, so a timer left over from the skipped
    // advert would show up here as a third entry.
    t.frame(10);
    EXPECT_EQ(listener->heard.size(), 2u);
}

// A refused show() makes two callbacks, the error with the state and then a finish with Failed, so
// code that waits for the finish of a placement is always released.
TEST_F(LocalAdverts, ShowingWhatIsNotReadyFailsAtOnce) {
    struct Case {
        bool initialise;
        bool playing;
        std::string placement;
        std::string state;
    };
    // Covers the three ways to be refused: no initialisation, another advert playing, and a name
    // that is not in the list although the service is ready.
    const Case cases[] = {{false, false, "video", "NotAvailable"},
                          {true, true, "video", "Waiting"},
                          {true, false, "banner", "NotAvailable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement + " " + c.state);
        // A fresh engine and service for each case, so that an advert left playing by one cannot
        // turn the next one's state into Waiting.
        test::TestEngine t2;
        LocalAdvertService s(t2.engine, {"rewardedVideo", "video"}, 5);
        auto l = std::make_shared<Listener>();
        if (c.initialise) s.initialize("1", false);
        if (c.playing) s.show("rewardedVideo");
        // Added only after the first advert has started, so that its "start rewardedVideo" does
        // not appear among the callbacks of the refused one.
        s.addListener(l);
        s.show(c.placement);
        EXPECT_EQ(l->heard, (std::vector<std::string>{"error placement \"" + c.placement + "\" cannot be shown: " + c.state,
                                                      "finish " + c.placement + " Failed"}));
    }
}

TEST_F(LocalAdverts, ListenersAreKeptOnceAndDroppedWhenGone) {
    // The fixture's constructor has already added this listener. A second entry would make the
    // load below report "ready video" twice.
    service.addListener(listener);
    auto other = std::make_shared<Listener>();
    service.addListener(other);
    // Releases the last owner outside the service. The service must neither keep such a listener
    // alive nor call it, so the load has to pass over it.
    other.reset();
    service.initialize("1", false);
    service.load("video");
    EXPECT_EQ(listener->heard, std::vector<std::string>{"ready video"});
}

TEST_F(LocalAdverts, APlayerOutlivingItsServiceDoesNotCallBack) {
    auto owned = std::make_unique<LocalAdvertService>(t.engine, std::vector<std::string>{"video"}, 1);
    owned->initialize("1", false);
    owned->addListener(listener);
    owned->show("video");
    // Destroys the service in the middle of its one-second advert. The player's objects belong to
    // the engine and go on receiving frames, and the 5 seconds that follow take them past the end;
    // the finish must then be dropped rather than sent through the destroyed service.
    owned.reset();
    t.frame(5);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"start video"});
}

TEST(FileAnalytics, AppendsOneJsonLinePerEventInTheDataFolder) {
    const auto folder = scratch("analytics");
    test::TestEngine t;
    // The nested folder does not exist yet, so the service has to create it before its first line
    // can be written.
    PersistentDataFolder data(folder / "nested");
    FileAnalyticsService analytics(data, t.clock, t.log);
    analytics.customEvent("Shoku", {{"Item1", 3}, {"Item2", -1}});
    t.clock.advanceSeconds(1);
    // A quote and a line break in the name must be escaped. Written raw, the break would split the
    // event over two lines and the count of 2 below would fail.
    analytics.customEvent("odd \"name\"\nwith a break", {{"Check", false}, {"ratio", 0.5}, {"who", std::string("霊")}});
    const auto lines = readLines(folder / "nested" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["event"], "Shoku");
    EXPECT_EQ(first["time"], "2026-01-01T00:00:00.0000000Z");
    EXPECT_EQ(first["values"], nlohmann::json({{"Item1", 3}, {"Item2", -1}}));
    // The comparison above would also accept 3.0, since nlohmann::json treats equal integers and
    // floats as equal. This checks that an integer was written as one.
    EXPECT_TRUE(first["values"]["Item1"].is_number_integer());
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "odd \"name\"\nwith a break");
    EXPECT_TRUE(second["values"]["Check"].is_boolean());
    EXPECT_EQ(second["values"]["who"], "霊");
    EXPECT_EQ(second["time"], "2026-01-01T00:00:01.0000000Z");
    std::filesystem::remove_all(folder);
}

TEST(FileAnalytics, TheFileKeepsItsNewestWholeLinesWithinTheCap) {
    // Every line here has the same length (78 bytes). A cap smaller than one line keeps the newest line alone.
    for (const uintmax_t cap : {uintmax_t(1000), uintmax_t(50)}) {
        SCOPED_TRACE(cap);
        const auto folder = scratch("analytics_cap");
        test::TestEngine t;
        PersistentDataFolder data(folder);
        FileAnalyticsService analytics(data, t.clock, t.log, cap);
        const auto file = folder / "analytics.jsonl";
        // Counts the newline too. The loop's numbers run from 100 to 139 so that they all have
        // three digits, and the forty lines come to 3120 bytes, more than either cap.
        const uintmax_t line = 78;
        for (int i = 100; i < 140; ++i) {
            analytics.customEvent("Tree", {{"count", i}});
            const uintmax_t size = std::filesystem::file_size(file);
            EXPECT_LE(size, std::max(cap, line));
            // Trimmed, it still holds all that fits in three quarters of the cap.
            const uintmax_t keep = cap / 4 * 3;
            // After event i there have been i - 99 lines. With a cap of 1000, keep is 750, and as
            // many whole 78-byte lines as fit in it take more than 750 - 78 bytes, so at least
            // 673; nine lines make 702. With a cap of 50, keep is 36, less than a line, and the
            // bound is one line.
            EXPECT_GE(size, std::min<uintmax_t>((i - 99) * line, keep > line ? keep - line + 1 : line));
        }
        const auto lines = readLines(file);
        ASSERT_LT(lines.size(), 40u);
        if (cap < line) EXPECT_EQ(lines.size(), 1u);
        // A run of the newest events, oldest first, each line whole.
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k].size() + 1, line);
            // The last line holds 139, so with n lines the one at index k holds 140 - n + k. A
            // single remaining line gives 140 - 1 + 0 = 139.
            EXPECT_EQ(nlohmann::json::parse(lines[k])["values"]["count"], 140 - int(lines.size()) + int(k));
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl.new"));
        EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
        std::filesystem::remove_all(folder);
    }
}

TEST(FileAnalytics, AFolderThatCannotBeWrittenIsReported) {
    const auto folder = scratch("analytics_blocked");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // service tries to use its path as a folder.
    std::ofstream(folder / "file") << "x";
    test::TestEngine t;
    PersistentDataFolder data(folder / "file");  // a file where the folder should be
    FileAnalyticsService analytics(data, t.clock, t.log);
    // The failure must reach the log and not the caller: an exception from here would fail the
    // test.
    analytics.customEvent("Shoku", {});
    EXPECT_TRUE(t.logged.contains("analytics: cannot append to", LogLevel::Error));
    std::filesystem::remove_all(folder);
}

TEST(LocalShare, WritesTextLinkAndPictureBesideThePictureAndSaysWhere) {
    const auto folder = scratch("share");
    test::TestEngine t;
    PersistentDataFolder data(folder);
    LocalShareSheet sheet(data, t.log);
    // The picture is never created. Sharing writes down its path and does not need the file to
    // exist.
    sheet.share("『Hollowmere』で新しい触手を収穫", "https://store.example.invalid/hm", data.file("image.png"));
    EXPECT_EQ(readLines(folder / "share.txt"),
              (std::vector<std::string>{"『Hollowmere』で新しい触手を収穫", "https://store.example.invalid/hm",
                                        (folder / "image.png").string()}));
    EXPECT_TRUE(t.logged.contains((folder / "share.txt").string(), LogLevel::Info));
    std::filesystem::remove_all(folder);
}

TEST(Settings, TheAuthoredFileReadsWhole) {
    ContentProblems problems;
    const ServiceSettings s = ServiceSettings::load(ContentFolder().resolve("services.yaml"), problems);
    // Each problem becomes a failure of its own, so one run lists everything wrong in the settings
    // file.
    for (auto& p : problems) ADD_FAILURE() << p.text();
    EXPECT_FALSE(s.advertGameId.empty());
    EXPECT_EQ(s.advertPlacements, (std::vector<std::string>{"rewardedVideo", "video"}));
    EXPECT_FALSE(s.storePageLink.empty());
    EXPECT_TRUE(std::filesystem::exists(ContentFolder().resolve("scenes/" + s.advertScene + ".yaml"))) << s.advertScene;
}

TEST(Settings, FaultsNameFileLineAndField) {
    struct Case {
        std::string text;
        std::string problem;  // "line: message start"
    };
    const Case cases[] = {
        {"advertGameId: \"12x\"\n", "1: advertGameId: expected a string of decimal digits"},
        {"advertGameId: \"1\"\nadvertSeconds: -2\n", "2: advertSeconds: expected a whole number"},
        {"advertSeconds: soon\n", "1: advertSeconds: expected a whole number"},
        {"advertPlacements: video\n", "1: advertPlacements: expected a list"},
        {"advertPlacements:\n  - video\n  - [x]\n", "3: advertPlacements: expected a placement name"},
        {"storePageLink: [a]\n", "1: storePageLink: expected a link"},
        // The player's scene is a name in the scenes folder, never a path out of it.
        {"advertScene: ../../etc/advert\n", "1: advertScene: expected the name of a scene file"},
        {"advertScene: \"\"\n", "1: advertScene: expected the name of a scene file"},
        {"\n\nadvertGameID: \"1\"\n", "3: advertGameID: not a setting"},
        {"- a\n", "1: expected a mapping"},
        {"advertGameId: [\n", ""},  // YAML syntax: line given by the parser
    };
    const auto folder = scratch("settings");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto path = (folder / "services.yaml").string();
        std::ofstream(path) << c.text;
        ContentProblems problems;
        const ServiceSettings s = ServiceSettings::load(path, problems);
        // Exactly one problem for one mistake: a bad value must not also be reported as missing or
        // set off further messages.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, path);
        EXPECT_GT(problems[0].line, 0);
        if (!c.problem.empty()) {
            // rfind with position 0 matches only at the start, so this is a prefix test; the rest
            // of the message is free to change.
            EXPECT_EQ(problems[0].text().rfind(path + ":" + c.problem, 0), 0u) << problems[0].text();
        }
        // A faulty field keeps its default.
        EXPECT_EQ(s.advertSeconds, 5);
        // The list is taken whole or not at all: in the case where "video" is followed by a bad
        // second entry, the good entry is not kept and both default placements stand.
        EXPECT_EQ(s.advertPlacements, (std::vector<std::string>{"rewardedVideo", "video"}));
        EXPECT_EQ(s.advertScene, "");
    }
    ContentProblems missing;
    // With no file there is no line to name, so the text goes from the path straight to the
    // message.
    ServiceSettings::load((folder / "none.yaml").string(), missing);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].text(), (folder / "none.yaml").string() + ": no such file");
    std::filesystem::remove_all(folder);
}

TEST(LocalServicesTest, ProvidesEveryServiceAndWithdrawsThemWhenGone) {
    test::TestEngine t;
    {
        // The inner scope destroys the services while the engine is still alive, so that the
        // lookups after it can show that nothing is left registered.
        LocalServices services(t.engine, ContentFolder(), t.log);
        EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
        EXPECT_EQ(t.engine.service<AdvertService>(), &services.adverts());
        EXPECT_NE(t.engine.service<AnalyticsService>(), nullptr);
        EXPECT_NE(t.engine.service<ShareSheet>(), nullptr);
        EXPECT_NE(t.engine.service<AdvertisingIdPermission>(), nullptr);
        ASSERT_NE(t.engine.service<StoreReview>(), nullptr);
        // There is no store to ask here, so the request is answered with false.
        EXPECT_FALSE(t.engine.service<StoreReview>()->requestReview());
        ASSERT_NE(t.engine.service<ServiceSettings>(), nullptr);
        EXPECT_EQ(t.engine.service<ServiceSettings>()->advertGameId, services.settings().advertGameId);
        // The folder can be changed after the services are registered, and the object the engine
        // hands out must follow.
        services.setDataFolder("/tmp/hm-data");
        EXPECT_EQ(t.engine.service<PersistentDataFolder>()->file("image.png"), "/tmp/hm-data/image.png");
    }
    EXPECT_EQ(t.engine.service<AdvertService>(), nullptr);
    EXPECT_EQ(t.engine.service<AnalyticsService>(), nullptr);
    EXPECT_EQ(t.engine.service<PersistentDataFolder>(), nullptr);
    EXPECT_EQ(t.engine.service<ServiceSettings>(), nullptr);
}

// The coroutine keeps a reference to seen across its waits, so the vector has to outlive the
// routine. The -1 at the end tells a body that ran out from one that is still waiting.
Routine countTo(int n, std::vector<int>& seen) {
    for (int i = 0; i < n; ++i) {
        seen.push_back(i);
        co_await NextFrame{};
    }
    seen.push_back(-1);
}

// The wait comes first so that the exception is thrown by a resume() and not while the routine is
// being created.
Routine failAfterOneWait() {
    co_await NextFrame{};
    throw std::runtime_error("broken");
}

TEST(RoutineTest, RunsToItsFirstWaitAtOnceThenOneStepPerResume) {
    std::vector<int> seen;
    Routine r = countTo(2, seen);
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_FALSE(r.done());
    r.resume();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    r.resume();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, -1}));
    EXPECT_TRUE(r.done());
    r.resume();  // an ended routine stays ended
    EXPECT_EQ(seen.size(), 3u);

    // The moved-from routine must still answer done(), so code that holds one can ask without
    // knowing about the move.
    Routine moved = std::move(r);
    EXPECT_TRUE(r.done());
    Routine f = failAfterOneWait();
    // The exception passes through resume() to its caller, and the routine then counts as ended
    // rather than waiting.
    EXPECT_THROW(f.resume(), std::runtime_error);
    EXPECT_TRUE(f.done());
    // Abandoning a waiting routine frees it (the sanitizer build checks).
    { Routine abandoned = countTo(5, seen); }
}

}  // namespace
}  // namespace hm
