/*
 * Checks how UserData carries five parameter containers, the live seeds, the memory list and the
 * main time from one run of the app to the next. A typical test starts an AppRun on a temporary
 * folder, changes containers or records, and triggers a save by a pause, a focus loss or a quit.
 * It then looks at the stored lists through a second store, or starts another run on the same
 * folder and compares what came back. The folder carries the saved state between runs, so one run
 * has to be ended before its successor starts. Authored holds the values a container shows until a
 * load overwrites them by name.
 */
#include "state/UserData.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"
#include "state/SeedTimerValues.h"
#include "state/TempFolder.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// A seed timer as the seed objects carry one.
class FakeSeedTimer : public Component, public SeedTimerValues {
    HM_CLASS(FakeSeedTimer)
public:
    // The seed record takes its lastDateTime from here and its RESPAWN_TIME from seconds, so tests
    // set both directly and compare them exactly.
    DateTime began;
    int seconds = 0;
    DateTime seedStartTime() const override { return began; }
    int seedGrowSeconds() const override { return seconds; }
    void restoreSeedTimer(DateTime start, int growSeconds) override {
        began = start;
        seconds = growSeconds;
    }
};

// The five containers as a scene author would set them up; a test may change them before a run.
struct Authored {
    // The order of the add calls is the order of the records built from them, and tests index by
    // it: here 0 is Item1, 1 is Item2 and 2 is Shared.
    std::function<void(ParameterContainer&)> tentacle = [](ParameterContainer& c) {
        c.addInt("Item1", 0);
        c.addInt("Item2", 0);
        c.addBool("Shared", false);
    };
    std::function<void(ParameterContainer&)> story = [](ParameterContainer& c) {
        c.addBool("Story1", false);
        c.addInt("StoryID", 1);
        c.addString("Title", "authored");
    };
    // Shared exists here and in the tentacle container under the same name, while LoadedSeed
    // exists only here. The scene flag test relies on that difference.
    std::function<void(ParameterContainer&)> scene = [](ParameterContainer& c) {
        c.addBool("LoadedSeed", false);
        c.addBool("Shared", false);
        c.addInt("Visits", 0);
    };
    std::function<void(ParameterContainer&)> zukan = [](ParameterContainer& c) {
        c.addBool("Item1", false);
        c.addBool("Item2", false);
    };
    std::function<void(ParameterContainer&)> object = [](ParameterContainer& c) {
        c.addInt("WoodsLevel", 1);
        c.addInt("Reisyu", 100);
    };
};

// One run of the app: an engine, the save store on the test's folder, and the system scene.
struct AppRun {
    test::TestEngine t;
    // The engine is given the address of this member, so an AppRun must stay where it was built.
    // Members are destroyed in reverse order, so the store goes before the engine, and a save has
    // to be triggered while the run is still whole.
    SaveStore store;
    // Borrowed pointers to components that live in the system scene; they are good only as long as
    // this run.
    ParameterContainer *tentacle = nullptr, *story = nullptr, *scene = nullptr, *zukan = nullptr, *object = nullptr;
    UserData* holder = nullptr;

    // The order matters: the clock is set before anything can read the time, the layout is
    // declared before the store opens, and the store is provided before the scene that contains
    // UserData is built.
    AppRun(const std::filesystem::path& folder, const Authored& authored, DateTime now) {
        t.clock.set(now);
        declareSaveLayout(store);
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed open
        // is recorded and the run goes on.
        EXPECT_TRUE(store.open(folder, t.clock, t.log));
        t.engine.provide<SaveStore>(&store);
        Scene& s = t.engine.buildScene("system", [&](Scene& s) {
            s.setResident(true);
            holder = &s.createObject("UserData").addComponent<UserData>();
            GameObject& root = s.createObject("Containers");
            // Adds one container object under the root and fills it at once, so it has its
            // authored parameters before the holder is pointed at it.
            auto make = [&](const char* name, const std::function<void(ParameterContainer&)>& fill) {
                auto& c = s.createObject(name, &root).addComponent<ParameterContainer>();
                fill(c);
                return &c;
            };
            tentacle = make("Tentacle", authored.tentacle);
            story = make("Story", authored.story);
            scene = make("Scene", authored.scene);
            zukan = make("Zukan", authored.zukan);
            object = make("Object", authored.object);
            // The holder was created before the containers, so its fields are filled last, still
            // inside the builder callback.
            holder->TentacleParameterContainer = tentacle;
            holder->StoryParameterContainer = story;
            holder->SceneParameterContainer = scene;
            holder->ZukanParameterContainer = zukan;
            holder->ObjectParameterContainer = object;
        });
        (void)s;
    }
    // A live seed as the spawner makes one.
    GameObject& seed(const std::string& name, Vector3 at, int itemId, bool grown, DateTime began, int seconds) {
        // The seed goes into the active scene and is marked by its tag. The object name and the
        // ItemID parameter are separate, though the tests give both the same number.
        GameObject& o = t.engine.activeScene().createObject(name);
        o.setTag("shoku");
        o.setWorldPosition(at);
        auto& p = o.addComponent<ParameterContainer>();
        p.addInt("ItemID", itemId);
        p.addInt("goseiID", 0);
        p.addInt("TimeSpan", 3);
        p.addBool("TimeUP", grown);
        // Two flags are false and doubleUP is true, so a save that mixed up the flags would show
        // in the record.
        p.addBool("Used", false);
        p.addBool("SeedGeted", false);
        p.addBool("doubleUP", true);
        // The start time and growing time sit in the timer component, not among the parameters, so
        // a save has to read both components of a seed.
        auto& timer = o.addComponent<FakeSeedTimer>();
        timer.began = began;
        timer.seconds = seconds;
        return o;
    }
};

// The framework makes a new fixture for each test, so changes to authored or to the folder last
// for one test but span all the runs inside it.
struct UserDataTest : ::testing::Test {
    test::TempFolder dir;
    Authored authored;
    DateTime day = DateTime::fromCivil(2026, 2, 1, 8, 0, 0);

    // Reads authored at the moment of the call, so a change to it takes effect at the next start.
    // The run is held by pointer because its store must not move once the engine knows its
    // address.
    std::unique_ptr<AppRun> start(DateTime now) { return std::make_unique<AppRun>(dir.path(), authored, now); }
    // Ends the run as the app quits, then begins a new process.
    void quit(std::unique_ptr<AppRun>& run) {
        // The engine quits while the store is still open, which lets the quit save go through.
        // Destroying the run afterwards releases the store before the next start or a call of
        // saved().
        run->t.engine.quit();
        run.reset();
    }
    // Reads one list with a store of its own, so the answer comes from the folder and not from the
    // records in memory. It also works beside a live run, as after a pause. A missing key fails
    // the test but still returns an empty list, so callers check the size before they index.
    template <class T>
    std::vector<T> saved(const char* key) {
        SaveStore s;
        declareSaveLayout(s);
        Log log;
        log.setStderr(false);
        ManualClock clock;
        EXPECT_TRUE(s.open(dir.path(), clock, log));
        std::vector<T> out;
        EXPECT_TRUE(s.loadList(key, out)) << key;
        return out;
    }
};

// Covers a start on an empty folder. Building the records leaves the containers alone: Reisyu
// stays at 100 although its new record says 0, and the record takes the 100 only when a save runs.
TEST_F(UserDataTest, FirstStartBuildsOneBlankRecordPerParameterAndTheFirstSaveWritesTheContainers) {
    auto run = start(day);
    auto& tentacles = *UserData::listOfTentacle(run->t.engine).GetParameterTentaclesList();
    ASSERT_EQ(tentacles.size(), 3u);
    EXPECT_EQ(tentacles[0].Name, "Item1");
    EXPECT_EQ(tentacles[2].Name, "Shared");
    for (auto& r : tentacles) EXPECT_TRUE(r.Number == 0 && !r.OnContents);
    // The type is not consulted: a string parameter gets a record too.
    ASSERT_EQ(UserData::listOfStory(run->t.engine).GetParameterStoriesList()->size(), 3u);
    EXPECT_EQ(UserData::listOfStory(run->t.engine).GetParameterStoriesList()->at(2).Name, "Title");
    EXPECT_EQ(run->object->getInt("Reisyu"), 100);
    EXPECT_TRUE(UserData::listOfSeed(run->t.engine).GetSceneObjectSeedsList()->empty());
    EXPECT_TRUE(UserData::listOfMemory(run->t.engine).GetShokuMemorysList()->empty());
    // The main time stays at the default value until the first save, so a caller can tell that no
    // earlier session exists.
    EXPECT_EQ(UserData::dataOfLastMainTime(run->t.engine).LastMainTime, DateTime());

    // The changes go to the containers, not to the records. The pause save has to copy them over,
    // and so Item2 appears as 4 in the stored record at index 1.
    run->tentacle->setInt("Item2", 4);
    run->zukan->setBool("Item2", true);
    run->t.clock.advanceSeconds(30);
    run->t.engine.sendPause(true);
    EXPECT_TRUE(run->t.logged.contains("一時停止されたので：セーブしました", LogLevel::Info));
    auto t = saved<ParameterTentaclesData>("TentaclesList");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].Number, 4);
    auto o = saved<ParameterMainObjectData>("ObjectList");
    EXPECT_EQ(o[1].Name, "Reisyu");
    EXPECT_EQ(o[1].Number, 100);
    EXPECT_TRUE(saved<ParameterZukanData>("ZukanList")[1].OnContents);
    // A save also moves the main time in memory to the clock's present time, here 30 seconds after
    // the start.
    EXPECT_EQ(UserData::dataOfLastMainTime(run->t.engine).LastMainTime, day + TimeSpan::fromSeconds(30));
}

TEST_F(UserDataTest, ASavedGameComesBackByNameAndMainTimeGivesTheTimeAwayToTheTick) {
    auto run = start(day);
    run->tentacle->setInt("Item1", 7);
    run->tentacle->setBool("Shared", true);
    run->story->setBool("Story1", true);
    run->story->setInt("StoryID", 3);
    run->story->setString("Title", "changed");
    run->scene->setInt("Visits", 5);
    run->object->setInt("Reisyu", 250);
    UserData::listOfMemory(run->t.engine).GetShokuMemorysList()->push_back({12, 3});
    // One tick is 100 nanoseconds, so this is 12.3456789 seconds past the start. A main time
    // rounded to seconds or milliseconds would not match below.
    const DateTime savedAt = day + TimeSpan::fromTicks(123'456'789);
    run->t.clock.set(savedAt);
    quit(run);

    // The next version's containers list the parameters in another order: names decide, not places.
    authored.tentacle = [](ParameterContainer& c) {
        c.addBool("Shared", false);
        c.addInt("Item2", 0);
        c.addInt("Item1", 0);
    };
    // Five hours and 7 ticks after the quit. The new run must still hold the saved main time when
    // it has started, otherwise the difference checked below would be zero.
    const DateTime later = savedAt + TimeSpan::fromHours(5) + TimeSpan::fromTicks(7);
    run = start(later);
    EXPECT_EQ(run->tentacle->getInt("Item1"), 7);
    EXPECT_TRUE(run->tentacle->getBool("Shared"));
    EXPECT_TRUE(run->story->getBool("Story1"));
    EXPECT_EQ(run->story->getInt("StoryID"), 3);
    // Neither integer nor boolean: saved as false, left as authored at load.
    EXPECT_EQ(run->story->getString("Title"), "authored");
    EXPECT_EQ(run->scene->getInt("Visits"), 5);
    EXPECT_EQ(run->object->getInt("Reisyu"), 250);
    auto memory = UserData::listOfMemory(run->t.engine).GetShokuMemorysList();
    ASSERT_EQ(memory->size(), 1u);
    EXPECT_EQ(memory->at(0).shokuID, 12);
    EXPECT_EQ(memory->at(0).goseiID, 3);
    EXPECT_EQ(later - UserData::dataOfLastMainTime(run->t.engine).LastMainTime, TimeSpan::fromHours(5) + TimeSpan::fromTicks(7));
    // The loaded list is the saved one, in its saved order.
    EXPECT_EQ(UserData::listOfTentacle(run->t.engine).GetParameterTentaclesList()->at(0).Name, "Item1");
    // A complete save loads without a single warning, even with the parameters in another order.
    EXPECT_EQ(run->t.logged.count(LogLevel::Warning), 0);
}

// Shows where a saved scene record gets its halves: the number from the scene container, the flag
// from the tentacle container's boolean of the same name.
TEST_F(UserDataTest, SceneFlagsAreSavedFromTheTentacleContainerSoLoadedSeedIsFalseAtEveryStart) {
    auto run = start(day);
    // The two containers are given opposite flags, so the stored value shows its source.
    // LoadedSeed is true here but has no tentacle counterpart and is stored as false; Shared is
    // false here and true there and is stored as true.
    run->scene->setBool("LoadedSeed", true);
    run->scene->setBool("Shared", false);
    run->tentacle->setBool("Shared", true);
    run->scene->setInt("Visits", 2);
    quit(run);
    auto scenes = saved<ParameterSceneData>("ScenesList");
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_FALSE(scenes[0].OnContents) << "LoadedSeed: the tentacle container has no such boolean";
    EXPECT_TRUE(scenes[1].OnContents) << "Shared: the tentacle container's boolean";
    EXPECT_EQ(scenes[2].Number, 2) << "integers come from the scene container itself";

    run = start(day);
    EXPECT_FALSE(run->scene->getBool("LoadedSeed"));
    // The load puts the tentacle's flag into the scene container, although that container held
    // false when the last run quit.
    EXPECT_TRUE(run->scene->getBool("Shared"));
    EXPECT_EQ(run->scene->getInt("Visits"), 2);
}

// Once a save exists, its record list decides what is saved. A parameter without a record keeps
// its authored value at load, and a record without a parameter is kept unchanged.
TEST_F(UserDataTest, ParametersAddedOrRemovedInALaterVersion) {
    auto run = start(day);
    run->object->setInt("WoodsLevel", 4);
    run->object->setInt("Reisyu", 40);
    quit(run);

    // "Reisyu" is gone, "Engel" is new.
    authored.object = [](ParameterContainer& c) {
        c.addInt("WoodsLevel", 1);
        c.addInt("Engel", 9);
    };
    run = start(day);
    EXPECT_EQ(run->object->getInt("WoodsLevel"), 4);
    EXPECT_EQ(run->object->getInt("Engel"), 9);
    // Changed so that a save of Engel would be noticed. The stored list still has only WoodsLevel
    // with 4 and Reisyu with 40, so the third run shows the authored 9 again and not 10.
    run->object->setInt("Engel", 10);
    quit(run);
    auto objects = saved<ParameterMainObjectData>("ObjectList");
    ASSERT_EQ(objects.size(), 2u) << "the new parameter has no record and is never saved";
    EXPECT_EQ(objects[1].Name, "Reisyu");
    EXPECT_EQ(objects[1].Number, 40) << "the removed parameter's record travels on";
    EXPECT_FALSE(objects[1].OnContents);
    run = start(day);
    EXPECT_EQ(run->object->getInt("Engel"), 9);
}

// Writes a list that no container would produce, with Item1 first as 1 and then as 2. Loading
// applies the records in list order, so the container ends at 2, while a lookup stops at the first
// match and answers 1.
TEST_F(UserDataTest, TwoRecordsOfOneNameAreBothAppliedAndTheLaterWins) {
    {
        // The block closes this store before the run opens the same folder.
        Log log;
        log.setStderr(false);
        ManualClock clock;
        SaveStore s;
        declareSaveLayout(s);
        ASSERT_TRUE(s.open(dir.path(), clock, log));
        std::vector<ParameterTentaclesData> list(3);
        list[0].Name = "Item1";
        list[0].Number = 1;
        list[1].Name = "Item1";
        list[1].Number = 2;
        list[2].Name = "Shared";
        list[2].OnContents = true;
        s.saveList("TentaclesList", list);
    }
    auto run = start(day);
    EXPECT_EQ(run->tentacle->getInt("Item1"), 2);
    EXPECT_TRUE(run->tentacle->getBool("Shared"));
    // The lookup answers the first.
    EXPECT_EQ(UserData::listOfTentacle(run->t.engine).GetParameterTentacle("Item1")->Number, 1);
}

// Covers a save that has the tentacles but lacks other keys. The start goes on as a load, warns
// about each missing key checked here and leaves that part as a first start would build it.
TEST_F(UserDataTest, ASaveWithTentaclesListButMissingKeysKeepsWhatLoadsAndSaysSo) {
    {
        Log log;
        log.setStderr(false);
        ManualClock clock;
        SaveStore s;
        declareSaveLayout(s);
        ASSERT_TRUE(s.open(dir.path(), clock, log));
        std::vector<ParameterTentaclesData> list(1);
        // Item1 and Shared have no record in this list, so only Item2 is restored.
        list[0].Name = "Item2";
        list[0].Number = 6;
        s.saveList("TentaclesList", list);
    }
    authored.object = [](ParameterContainer& c) { c.addInt("Reisyu", 77); };
    auto run = start(day);
    EXPECT_EQ(run->tentacle->getInt("Item2"), 6);
    // The others keep their authored values and the records built for them, which the next save writes.
    EXPECT_EQ(run->object->getInt("Reisyu"), 77);
    ASSERT_EQ(UserData::listOfMainObject(run->t.engine).GetParameterMainObjectList()->size(), 1u);
    EXPECT_EQ(UserData::dataOfLastMainTime(run->t.engine).LastMainTime, DateTime());
    // The key is searched for with its quotation marks, so a longer key that merely contains the
    // name would not count.
    for (const char* key : {"StoriesList", "ScenesList", "ZukanList", "ObjectList", "MemoryList", "MainTime"})
        EXPECT_TRUE(run->t.logged.contains(std::string("\"") + key + "\"", LogLevel::Warning)) << key;
    quit(run);
    // The record built at the start held 0. The quit save fills it with the container's 77, so the
    // missing key is complete in the next save.
    EXPECT_EQ(saved<ParameterMainObjectData>("ObjectList").at(0).Number, 77);
}

// Follows seeds from live objects into records and through a restart. An ID is the seed's place in
// the latest save and no lasting identity, so it must not be kept across saves.
TEST_F(UserDataTest, LiveSeedsAreSavedNumberedFromOneAtEverySaveAndComeBackForTheSpawner) {
    auto run = start(day);
    // The odd number of ticks makes any rounding of the start time visible.
    const DateTime began = day - TimeSpan::fromTicks(12345);
    // Both coordinates are exact in binary, so the saved position can be compared for equality.
    run->seed("12", {1.5f, -2, 0}, 12, true, began, 90);
    GameObject& second = run->seed("7", {3, 4, 0}, 7, false, day, 45);
    // An inactive seed is left out: three seeds exist, but the list and the log line have two.
    run->seed("30", {0, 0, 0}, 30, false, day, 10).setActive(false);
    // The spawner took the list object before any save.
    auto kept = UserData::listOfSeed(run->t.engine).GetSceneObjectSeedsList();

    run->t.engine.sendFocus(false);
    EXPECT_TRUE(run->t.logged.contains("フォーカスを失ったので：セーブしました", LogLevel::Info));
    EXPECT_TRUE(run->t.logged.contains("shoku: 2 [12, 7]", LogLevel::Info));
    // Whoever fetched the list earlier holds this same object, so a save must refill it in place.
    // Replacing it would leave that holder with old records.
    ASSERT_EQ(kept, UserData::listOfSeed(run->t.engine).GetSceneObjectSeedsList()) << "a save keeps the list object";
    ASSERT_EQ(kept->size(), 2u);
    const SceneObjectSeedData& a = kept->at(0);
    EXPECT_EQ(a.ID, 1);
    EXPECT_EQ(a.vector3, (Vector3{1.5f, -2, 0}));
    EXPECT_TRUE(a.TimeUP && !a.Used && !a.SeedGeted && a.doubleUP);
    EXPECT_EQ(a.ItemID, 12);
    EXPECT_EQ(a.TimeSpan, 3);
    EXPECT_EQ(a.lastDateTime, began);
    EXPECT_EQ(a.RESPAWN_TIME, 90);
    EXPECT_EQ(kept->at(1).ID, 2);
    EXPECT_EQ(kept->at(1).ItemID, 7);

    // The first seed is harvested; the next save numbers the rest from 1 again.
    run->t.engine.destroy(*run->t.engine.find("12"));
    run->t.frame();
    run->t.engine.sendPause(true);
    ASSERT_EQ(kept->size(), 1u);
    // Seed 7 had ID 2 in the first save and has ID 1 now that seed 12 is gone. The lookup of 2
    // therefore finds nothing.
    EXPECT_EQ(kept->at(0).ID, 1);
    EXPECT_EQ(kept->at(0).ItemID, 7);
    EXPECT_EQ(UserData::listOfSeed(run->t.engine).GetSceneObjectSeed(1)->ItemID, 7);
    for (int id : {0, -1, 2}) EXPECT_EQ(UserData::listOfSeed(run->t.engine).GetSceneObjectSeed(id), nullptr) << id;
    (void)second;
    quit(run);

    run = start(day);
    auto loaded = UserData::listOfSeed(run->t.engine).GetSceneObjectSeedsList();
    // The restart brings back records, not scene objects; start time, growing time and position
    // are what a spawner needs to rebuild the seed.
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ(loaded->at(0).lastDateTime, day);
    EXPECT_EQ(loaded->at(0).RESPAWN_TIME, 45);
    EXPECT_EQ(loaded->at(0).vector3, (Vector3{3, 4, 0}));
}

// An empty seed list is a real saved value. The key is written even with nothing in it, which
// keeps it apart from a key that was never saved.
TEST_F(UserDataTest, ASaveWithoutLiveSeedsStoresAnEmptySeedListThatLoadsEmpty) {
    auto run = start(day);
    // Leftover records from an earlier save go when no seed is out.
    UserData::listOfSeed(run->t.engine).GetSceneObjectSeedsList()->push_back({});
    quit(run);
    EXPECT_TRUE(saved<SceneObjectSeedData>("SeedList").empty());
    run = start(day);
    EXPECT_TRUE(run->store.hasKey("SeedList"));
    EXPECT_TRUE(UserData::listOfSeed(run->t.engine).GetSceneObjectSeedsList()->empty());
}

// The order of the cases matters. The two that must not save come first, because the absence of
// MainTime proves something only before the first save, and the quit comes last because it ends
// the run.
TEST_F(UserDataTest, EachTriggerSavesWithItsLineAndRegainingFocusOrResumingDoesNot) {
    auto run = start(day);
    struct Case {
        std::function<void(Engine&)> send;
        const char* line;  // null: no save
    } cases[] = {
        {[](Engine& e) { e.sendFocus(true); }, nullptr},
        {[](Engine& e) { e.sendPause(false); }, nullptr},
        {[](Engine& e) { e.sendFocus(false); }, "フォーカスを失ったので：セーブしました"},
        {[](Engine& e) { e.sendPause(true); }, "一時停止されたので：セーブしました"},
        {[](Engine& e) { e.quit(); }, "完全終了したので：セーブしました"},
    };
    int minutes = 0;
    for (auto& c : cases) {
        // A new minute per case ties the stored time to its trigger: the saving cases are the
        // third, fourth and fifth, so they must store 3, 4 and 5 minutes after the start.
        run->t.clock.advance(TimeSpan::fromMinutes(1));
        ++minutes;
        // Without this, lines from earlier cases would be counted again.
        run->t.logged.clear();
        c.send(run->t.engine);
        int lines = 0;
        // Counts by the part the three save lines share, so a wrong or additional save line is
        // noticed too.
        for (auto& e : run->t.logged.entries()) lines += e.text.find("セーブしました") != std::string::npos;
        EXPECT_EQ(lines, c.line ? 1 : 0) << (c.line ? c.line : "no save");
        if (c.line) {
            EXPECT_TRUE(run->t.logged.contains(c.line, LogLevel::Info)) << c.line;
            DateTime mainTime;
            ASSERT_TRUE(run->store.loadDateTime("MainTime", mainTime));
            EXPECT_EQ(mainTime, day + TimeSpan::fromMinutes(minutes)) << c.line;
        } else {
            EXPECT_FALSE(run->store.hasKey("MainTime"));
        }
    }
}

// Compares the raw text of two saves in a row, so an unexpected change in any key would show up.
TEST_F(UserDataTest, FocusLossThenPauseSavesTwiceAndOnlyWhatChangedDiffers) {
    auto run = start(day);
    run->t.engine.sendFocus(false);
    const std::string first = run->store.inspect(run->store.path()).json;
    run->t.clock.advanceSeconds(2);
    run->tentacle->setInt("Item1", 3);
    run->t.engine.sendPause(true);
    const std::string second = run->store.inspect(run->store.path()).json;
    EXPECT_NE(first, second);
    // Cuts the text from the first marker up to the next closing one. If the first marker is
    // missing, substr throws, so a save without the main time cannot pass by accident.
    auto strip = [](std::string json, const char* from, const char* to) {
        auto a = json.find(from);
        return json.substr(0, a) + json.substr(json.find(to, a));
    };
    // Apart from "MainTime" and Item1 the two saves are the same.
    std::string a = strip(first, "\"MainTime\"", "}"), b = strip(second, "\"MainTime\"", "}");
    EXPECT_NE(a, b);
    // Item1 is the only number set to 3, so the first match is its record. The searched text is 11
    // characters long, and putting 0 back must make the second save equal to the first.
    const auto item = b.find("\"Number\": 3");
    ASSERT_NE(item, std::string::npos);
    b.replace(item, 11, "\"Number\": 0");
    EXPECT_EQ(a, b);
}

// Writes the main time on its own. The record in memory and the stored value both move to 90
// seconds after the start, while the containers stay unsaved.
TEST_F(UserDataTest, SaveDateTimeWritesOnlyMainTime) {
    auto run = start(day);
    run->t.clock.advanceSeconds(90);
    run->holder->SaveDateTime();
    EXPECT_EQ(UserData::dataOfLastMainTime(run->t.engine).LastMainTime, day + TimeSpan::fromSeconds(90));
    DateTime t;
    ASSERT_TRUE(run->store.loadDateTime("MainTime", t));
    EXPECT_EQ(t, day + TimeSpan::fromSeconds(90));
    EXPECT_FALSE(run->store.hasKey("TentaclesList"));
}

// One set of records per run: the same instance for every caller of an engine, a fresh one for the next.
TEST_F(UserDataTest, AccessorsAnswerOneInstancePerRunAndLookupsFindTheFirstExactName) {
    // Needs no scene or store: the records belong to an engine and can be reached as soon as it
    // exists.
    test::TestEngine t;
    EXPECT_EQ(&UserData::listOfZukan(t.engine), &UserData::listOfZukan(t.engine));
    auto list = UserData::listOfZukan(t.engine).GetParameterZukanList();
    list->push_back({});
    list->back().Name = "Item1";
    list->push_back({});
    list->back().Name = "Item1";
    list->back().OnContents = true;
    list->push_back({});
    list->back().Name = "item2";
    // The lookup returns a pointer into the list itself, so it must not be kept while the list may
    // grow. Of the two records named Item1 the first is returned, although only the second has its
    // flag set.
    EXPECT_EQ(UserData::listOfZukan(t.engine).GetParameterZukan("Item1"), &list->at(0));
    // The third record is spelled with a small i, so the match is case sensitive. An empty name
    // also gives null, since no record here is unnamed.
    EXPECT_EQ(UserData::listOfZukan(t.engine).GetParameterZukan("Item2"), nullptr);
    EXPECT_EQ(UserData::listOfZukan(t.engine).GetParameterZukan(""), nullptr);
    EXPECT_EQ(UserData::listOfZukan(t.engine).GetParameterZukanList()->size(), 3u);

    test::TestEngine next;
    // Both engines are alive here, so different addresses really mean separate records. Starting
    // the second must not empty the first, which still has its three entries at the end.
    EXPECT_NE(&UserData::records(next.engine), &UserData::records(t.engine));
    EXPECT_TRUE(UserData::listOfZukan(next.engine).GetParameterZukanList()->empty());
    EXPECT_EQ(UserData::listOfZukan(t.engine).GetParameterZukanList()->size(), 3u);
}

TEST_F(UserDataTest, AFailedSaveIsReportedAndNotAnnouncedAsSaved) {
    auto run = start(day);
    // Closing the store under a running engine makes the next save fail. The save line may be
    // logged only after success, so the shared part of the three lines must be absent and an error
    // present.
    run->store.close();
    run->t.engine.sendPause(true);
    EXPECT_FALSE(run->t.logged.contains("セーブしました", LogLevel::Info));
    EXPECT_TRUE(run->t.logged.contains("not saved", LogLevel::Error));
}

}  // namespace
}  // namespace hm
