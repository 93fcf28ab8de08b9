/*
 * Plays whole runs of the game without a window and checks what they leave in the save file, the
 * log and the parameter containers. A run is booted on a save folder, stepped frame by frame and
 * quit, and the save is read back as JSON only after that. Some tests drive a HeadlessRunner
 * directly, so they can change containers between frames or boot again on the same folder; the
 * others go through runHeadless and judge its exit code and output streams as well. Fixed start
 * times and frame lengths let the saved clock be compared exactly.
 */
#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/params/ParameterContainer.h"
#include "state/SaveLayout.h"
#include "state/TempFolder.h"
#include "state/UserData.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// Looks the container up afresh in the resident system scene and returns the live component, so a
// value set through the reference changes the running game.
ParameterContainer& container(HeadlessRunner& runner, const std::string& name) {
    GameObject* o = runner.engine().findScene("system")->findByPath("/Containers/" + name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<ParameterContainer>();
}

struct HeadlessRunnerTest : ::testing::Test {
    test::TempFolder saves;
    Log log;
    // Declared after log because members are built in declaration order and this one is
    // constructed from log.
    MemoryLog logged{log};
    const DateTime start = DateTime::fromCivil(2026, 6, 1, 12, 0, 0);

    // Keeps the runs' lines off the terminal; logged still collects them for the tests to search.
    void SetUp() override {
        log.setStderr(false);
    }
    // Reads the save through a new store, which needs the layout declared first. The ordered JSON
    // type keeps the keys as the file has them, so tests can check their order. Empty text is
    // replaced by an empty object because parsing it would throw.
    nlohmann::ordered_json show() {
        SaveStore store;
        declareSaveLayout(store);
        auto in = store.inspect(saves / SaveStore::kFileName);
        EXPECT_TRUE(in.whole());
        return nlohmann::ordered_json::parse(in.json.empty() ? "{}" : in.json);
    }
};

TEST_F(HeadlessRunnerTest, ARunOfTheSystemSceneSavesTheEightKeysMirroringTheContainers) {
    {
        HeadlessRunner runner(start, log, 1);
        ASSERT_TRUE(runner.boot(saves.path()));
        // Ten frames of 0.5 s move the clock 5 s past noon, the MainTime expected below.
        for (int i = 0; i < 10; ++i) runner.frame(0.5);
        runner.quit();
    }
    EXPECT_TRUE(logged.contains("完全終了したので：セーブしました", LogLevel::Info));
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
    auto save = show();
    std::vector<std::string> keys;
    for (auto it = save.begin(); it != save.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"TentaclesList", "StoriesList", "ScenesList", "ZukanList", "ObjectList",
                                              "SeedList", "MemoryList", "MainTime"}));
    EXPECT_EQ(save["MainTime"], "2026-06-01T12:00:05.0000000Z");
    // Ordered JSON objects compare as sequences, so this checks the order of the three fields
    // along with their values.
    EXPECT_EQ(save["TentaclesList"][0], (nlohmann::ordered_json{{"Name", "Item1"}, {"Number", 0}, {"OnContents", false}}));
    EXPECT_EQ(save["ScenesList"][0]["Name"], "LoadedSeed");
    // Every seed out is saved: as many records as the saved "current".
    int current = -1;
    // The records form a list, so "current" has to be searched for by name; if it is absent, the
    // -1 stays and the check below fails.
    for (auto& p : save["ObjectList"])
        if (p["Name"] == "current") current = p["Number"];
    EXPECT_GT(current, 0);
    EXPECT_EQ(int(save["SeedList"].size()), current);

    // One record per parameter of each container, in authored order.
    HeadlessRunner again(start, log, 1);
    ASSERT_TRUE(again.boot(saves.path()));
    const std::pair<const char*, const char*> lists[] = {
        {"TentaclesList", "Tentacle"}, {"StoriesList", "Story"}, {"ScenesList", "Scene"},
        {"ZukanList", "Zukan"},        {"ObjectList", "Object"}};
    for (auto& [key, name] : lists) {
        ParameterContainer& c = container(again, name);
        // The sizes must agree before the loop indexes the list: indexing a non-const JSON array
        // past its end would add null entries instead of failing.
        ASSERT_EQ(save[key].size(), c.parameterCount()) << key;
        for (size_t i = 0; i < c.parameterCount(); ++i) EXPECT_EQ(save[key][i]["Name"], c.parameterAt(i).name) << key;
    }
    EXPECT_EQ(container(again, "Object").getInt("WoodsLevel"), 1);
}

TEST_F(HeadlessRunnerTest, AValueChangedBeforeQuittingIsThereAfterARestart) {
    {
        HeadlessRunner runner(start, log, 1);
        ASSERT_TRUE(runner.boot(saves.path()));
        runner.frame(1);
        container(runner, "Tentacle").setInt("Item12", 3);
        container(runner, "Zukan").setBool("Item12", true);
        container(runner, "Object").setInt("Reisyu", 480);
        runner.frame(1);
        runner.quit();
    }
    // Starts an hour later so that the saved time and the new run's clock differ: the last check
    // expects 12:00:02, from the two one-second frames of the first run, and not 13:00:00.
    HeadlessRunner runner(start + TimeSpan::fromHours(1), log, 2);
    ASSERT_TRUE(runner.boot(saves.path()));
    EXPECT_EQ(container(runner, "Tentacle").getInt("Item12"), 3);
    EXPECT_TRUE(container(runner, "Zukan").getBool("Item12"));
    EXPECT_EQ(container(runner, "Object").getInt("Reisyu"), 480);
    EXPECT_EQ(UserData::dataOfLastMainTime(runner.engine()).LastMainTime, start + TimeSpan::fromSeconds(2));
}

TEST_F(HeadlessRunnerTest, ReloadingAScreenNeverRunsTheCreationStepAgain) {
    // A content folder with the real system scene and a small main screen.
    test::TempFolder content;
    fs::create_directories(content / "scenes");
    fs::copy_file(fs::path(ContentFolder::defaultRoot()) / "scenes" / "system.yaml", content / "scenes" / "system.yaml");
    // One object with one parameter is enough for a main scene that can be unloaded and loaded.
    test::writeFile(content / "scenes" / "main.yaml",
                    "scene: main\n"
                    "objects:\n"
                    "  - name: Screen\n"
                    "    components:\n"
                    "      - class: ParameterContainer\n"
                    "        fields:\n"
                    "          parameters:\n"
                    "            - {name: shown, type: Bool, value: true}\n");
    HeadlessRunner runner(start, log, 1, ContentFolder(content.path().string()));
    ASSERT_TRUE(runner.boot(saves.path()));
    ASSERT_TRUE(runner.hasMainScene());
    // The baseline for the reloads. It must be above zero, or comparing the counts later would
    // prove nothing.
    const size_t records = UserData::listOfTentacle(runner.engine()).GetParameterTentaclesList()->size();
    ASSERT_GT(records, 0u);
    // A value that differs from the authored one would show if the reloads filled the containers
    // again.
    container(runner, "Tentacle").setInt("Item1", 9);
    runner.engine().sendPause(true);
    runner.frame(1);

    // Leave the main screen for another and come back, twice.
    for (int i = 0; i < 2; ++i) {
        runner.engine().unloadScene("main");
        runner.frame(1);
        // Single mode replaces the loaded scenes, yet the system scene has to survive it, as
        // checked after the loop.
        ASSERT_NE(runner.engine().loadScene("main", LoadSceneMode::Single), nullptr);
        runner.frame(1);
    }
    ASSERT_NE(runner.engine().findScene("system"), nullptr) << "the system scene is resident";
    EXPECT_EQ(UserData::listOfTentacle(runner.engine()).GetParameterTentaclesList()->size(), records) << "no record appended twice";
    EXPECT_EQ(container(runner, "Tentacle").getInt("Item1"), 9) << "nothing lost";
    runner.quit();
    EXPECT_EQ(show()["TentaclesList"].size(), records);
}

TEST_F(HeadlessRunnerTest, TheCommandLineRunStepsTheFramesAndPausesOnTheTestHook) {
    HeadlessOptions options;
    // Six frames of 0.25 s give the 1.5 s in the saved MainTime, and a pause every 2 frames gives
    // the 3 pauses counted at the end. Verbose is needed because the pauses are counted from their
    // info lines in err.
    options.frames = 6;
    options.frameSeconds = 0.25;
    options.now = start;
    options.saveDir = saves.path();
    options.pauseEvery = 2;
    options.verbose = true;
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("ran 6 frames headless"), std::string::npos) << out.str();
    EXPECT_EQ(show()["MainTime"], "2026-06-01T12:00:01.5000000Z");
    int pauses = 0;
    // Stepping one past each match keeps the search from finding the same line for ever.
    for (size_t at = 0; (at = err.str().find("一時停止されたので", at)) != std::string::npos; ++at) ++pauses;
    EXPECT_EQ(pauses, 3);
}

// Without --verbose the terminal gets only warnings and errors: the game's running commentary stays out.
TEST_F(HeadlessRunnerTest, WithoutVerboseTheTerminalShowsNoInfoLines) {
    HeadlessOptions options;
    options.frames = 6;
    options.now = start;
    options.saveDir = saves.path();
    // Pauses are still requested, so the info line that the verbose run printed has an occasion to
    // appear here and must be held back.
    options.pauseEvery = 2;
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(options, out, err), 0) << err.str();
    EXPECT_EQ(err.str().find("一時停止されたので"), std::string::npos) << err.str();
    std::istringstream lines(err.str());
    // A search for the prefix that yields position 0 means the line starts with it. No lines at
    // all also passes.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0) << line;
}

// Saved times have seven decimals, so a tick is 100 ns and 1/60 s is 166666.67 ticks. Rounded to
// 166667 on each frame, 3000 frames would end at 50.0001 s instead of 50 s.
TEST_F(HeadlessRunnerTest, TheClockStandsAtStartPlusFramesTimesTheFrameTimeWithoutDrift) {
    // Frame times that are no whole number of ticks: a rounding per frame would add up.
    const struct {
        long long frames;
        double seconds;
        const char* quitAt;
    } cases[] = {
        {60, 1.0 / 60, "2026-06-01T12:00:01.0000000Z"},
        {90, 1.0 / 30, "2026-06-01T12:00:03.0000000Z"},
        {7, 1.0 / 3, "2026-06-01T12:00:02.3333333Z"},
        {3000, 1.0 / 60, "2026-06-01T12:00:50.0000000Z"},
    };
    for (auto& c : cases) {
        // A folder for each case, so that no run boots on the save of the one before; show() reads
        // the fixture's folder and cannot be used here.
        test::TempFolder folder;
        HeadlessOptions options;
        options.frames = c.frames;
        options.frameSeconds = c.seconds;
        options.now = start;
        options.saveDir = folder.path();
        std::ostringstream out, err;
        ASSERT_EQ(runHeadless(options, out, err), 0) << err.str();
        SaveStore store;
        declareSaveLayout(store);
        auto shown = nlohmann::ordered_json::parse(store.inspect(folder / SaveStore::kFileName).json);
        EXPECT_EQ(shown["MainTime"], c.quitAt) << c.frames << " frames of " << c.seconds << " s";
    }
}

}  // namespace
}  // namespace hm
