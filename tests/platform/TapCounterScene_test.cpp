// The example scene from its file, by the loader the game uses, driven by taps and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameClasses.h"
#include "platform/params/ParameterContainer.h"
#include "platform/load/SceneLoader.h"
#include "platform/graphs/flow/Dialogue.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

TEST(TapCounterScene, CountsTapsAndHandsTheCountToTheFlowchart) {
    test::TestEngine t;
    ClassRegistry registry;
    registerGameClasses(registry);
    const std::string dir = std::string(HOLLOWMERE_SOURCE_DIR) + "/content/scenes";
    t.engine.setSceneSource(SceneLoader(registry, dir).source());
    Scene* scene = t.engine.loadScene("tap_counter");
    ASSERT_NE(scene, nullptr) << (t.logged.entries().empty() ? "" : t.logged.entries().front().text);

    GameObject& counter = *scene->findByPath("/Counter");
    auto& machine = *counter.getComponent<StateMachine>();
    auto& taps = *counter.getComponent<ParameterContainer>();
    auto& story = *scene->findByPath("/Story")->getComponent<Flowchart>();
    GameObject& box = *scene->findByPath("/DialogueBox");
    auto& dialogue = *box.getComponent<Dialogue>();
    std::vector<std::string> entered;
    machine.entered.subscribe([&](const std::string& s) { entered.push_back(s); });

    t.frame();
    EXPECT_EQ(machine.currentStateName(), "Idle");
    // A tap elsewhere counts for nothing.
    t.engine.click(box);
    t.frame();
    EXPECT_EQ(taps.getInt("taps"), 0);

    for (int i = 1; i <= 2; ++i) {
        t.engine.click(counter);
        EXPECT_EQ(taps.getInt("taps"), i);
        EXPECT_EQ(machine.currentStateName(), "Count");
        t.frame();  // the zero-second wait goes back at the next update
        EXPECT_EQ(machine.currentStateName(), "Idle");
    }
    EXPECT_FALSE(story.anyRunning());
    EXPECT_FALSE(dialogue.visible);

    t.engine.click(counter);
    EXPECT_EQ(taps.getInt("taps"), 3);
    EXPECT_EQ(machine.currentStateName(), "Done");
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Count", "Idle", "Count", "Idle", "Count", "Done"}));

    // The message reached the flowchart in the same moment: the count is its variable, the line is up.
    EXPECT_EQ(story.getInt("taps"), 3);
    EXPECT_TRUE(story.isRunning("Counted"));
    EXPECT_TRUE(dialogue.visible);
    EXPECT_EQ(dialogue.speaker, "精霊");
    EXPECT_EQ(dialogue.text, "3 taps! The tree stirs.");
    EXPECT_EQ(dialogue.linesShown(), 1);  // the else branch never ran

    // The line stays over frames until the player taps it.
    for (int i = 0; i < 5; ++i) t.frame();
    EXPECT_TRUE(story.isRunning("Counted"));
    EXPECT_FALSE(story.getBool("heard"));
    t.engine.click(box);
    EXPECT_FALSE(dialogue.visible);
    EXPECT_TRUE(story.getBool("heard"));
    EXPECT_FALSE(story.anyRunning());

    // Further taps do nothing: Done has no way out.
    t.engine.click(counter);
    t.frame();
    EXPECT_EQ(taps.getInt("taps"), 3);
    EXPECT_EQ(machine.currentStateName(), "Done");
    EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
}

TEST(TapCounterScene, EverySceneFileOfTheGamePassesTheCheck) {
    ClassRegistry registry;
    registerGameClasses(registry);
    std::string problems;
    for (auto& p : checkSceneFiles(std::string(HOLLOWMERE_SOURCE_DIR) + "/content/scenes", registry))
        problems += p.text() + "\n";
    EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace hm
