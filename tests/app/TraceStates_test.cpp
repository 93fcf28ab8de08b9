#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

// --trace-states on a scripted harvest: a run drops seeds, and three hours on a run taps every seed; each
// grown seed enters Harvest, and the trace says so with the frame, the seed and the state's behaviours.
TEST(TraceStatesTest, AScriptedHarvestListsTheHarvestStateAndItsBehaviours) {
    test::ShippedGame game;
    game.launch(DateTime::fromCivil(2026, 3, 1, 9), 1);
    // What the seed template holds in its Harvest state, as the game loads it: "#count CalcParameter, ...".
    std::string harvest;
    GameObject* seed = game.find("main", "@Seed");
    ASSERT_TRUE(seed);
    for (StateMachine* m : seed->getComponents<StateMachine>())
        if (const State* s = m->findState("Harvest"))
            for (auto& b : s->behaviours) harvest += (harvest.empty() ? "" : ", ") + graphPartName(*b);
    ASSERT_FALSE(harvest.empty());
    game.runner->quit();
    game.runner.reset();

    test::TempFolder saves;
    const std::string dir = saves.path().string();
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine({"--headless", "--frames", "60", "--now", "2026-01-01T00:00:00Z", "--save-dir", dir}, out, err), 0)
        << err.str();
    EXPECT_EQ(err.str().find(" StateMachine: state "), std::string::npos) << "no trace without the flag";
    std::ostringstream out2, err2;
    ASSERT_EQ(runCommandLine({"--headless", "--frames", "1", "--now", "2026-01-01T03:00:00Z", "--save-dir", dir, "--tap",
                              "tag:shoku", "--trace-states"},
                             out2, err2),
              0)
        << err2.str();
    const std::string trace = err2.str();
    // The seeds are clones kept across scenes, named by their creature id, and tapped after frame 1.
    const std::string entered = " StateMachine: state Harvest [" + harvest + "]\n";
    const size_t at = trace.find(entered);
    ASSERT_NE(at, std::string::npos) << trace;
    const size_t line = trace.rfind('\n', at) + 1;
    EXPECT_EQ(trace.substr(line, std::string("frame 2: DontDestroyOnLoad:/").size()), "frame 2: DontDestroyOnLoad:/")
        << trace.substr(line, at - line);
    EXPECT_NE(trace.find("frame 1: main:/Screens Flowchart: block "), std::string::npos) << trace;
}

}  // namespace
}  // namespace hm
