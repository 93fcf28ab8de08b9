/*
 * Runs a scene written to a temporary folder in the headless runner, pauses and resumes it once,
 * and checks the lines this adds to the save folder's analytics file. Data goes from the
 * parameters in the scene text, through the reporter's name and key fields, to one JSON object per
 * line. The file is read back after the runner has quit and been destroyed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "platform/params/ParameterContainer.h"
#include "platform/load/SceneLoader.h"
#include "services/AnalyticsEndGames.h"

namespace hm {
namespace {

// A pause in a real run: the reporter as authored in a scene file, its events in the save folder.
TEST(ServicesInTheGame, APauseAppendsTheThreeEventsToTheSaveFolder) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("services_game_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "report.yaml") << R"(scene: report
objects:
  - name: Report
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Harvests, type: Int, value: 12}
            - {name: Syntheses, type: Int, value: 3}
            - {name: Talks, type: Int, value: 7}
      - class: AnalyticsEndGames
        fields:
          ParameterContainer: /Report
          CustomName: Shoku
          CustomName2: Secne
          CustomName3: Talk
          Key1: Harvests
          Key2: Syntheses
          Key3: Harvests
          Key4: Harvests
          Key5: Harvests
          Key6: Harvests
          Key7: Missing
          Key8: Talks
          Key9: Talks
)";
    // Declared outside the runner's block, so the entries can still be read once the runner is
    // gone.
    Log log;
    log.setStderr(false);
    MemoryLog logged(log);
    {
        HeadlessRunner runner(DateTime::fromCivil(2026, 4, 1, 8), log, 3);
        ASSERT_TRUE(runner.boot(dir / "save", "none"));
        const SceneLoader loader(runner.classes(), (dir / "scenes").string());
        runner.engine().setSceneSource(loader.source());
        ASSERT_NE(runner.engine().loadScene("report", LoadSceneMode::Additive), nullptr);
        runner.frame(1.0 / 60);
        runner.engine().sendPause(true);
        // The resume must add no events of its own: exactly three are expected below.
        runner.engine().sendPause(false);
        runner.quit();
    }
    for (auto& e : logged.entries()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
    std::ifstream in(dir / "save" / "analytics.jsonl");
    std::vector<nlohmann::json> events;
    // The shipped system scene reports its own events too; these are the fixture's.
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["event"] == "Shoku" || event["event"] == "Secne" || event["event"] == "Talk") events.push_back(event);
    }
    // Stops the test here on a wrong count, since the checks below index the vector.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "Shoku");
    // Harvests is named by more than one key but appears once, as values are held by name.
    EXPECT_EQ(events[0]["values"], nlohmann::json({{"Harvests", 12}, {"Syntheses", 3}}));
    EXPECT_EQ(events[1]["event"], "Secne");
    // Missing is not among the scene's parameters; it is reported as 0, with no error logged.
    EXPECT_EQ(events[1]["values"], nlohmann::json({{"Harvests", 12}, {"Missing", 0}}));
    EXPECT_EQ(events[2]["event"], "Talk");
    EXPECT_EQ(events[2]["values"], nlohmann::json({{"Talks", 7}}));
    // One frame of 1/60 s after the 08:00 start, to seven decimals: 0.0166667.
    EXPECT_EQ(events[0]["time"], "2026-04-01T08:00:00.0166667Z");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hm
