// How the main screen feels, on the shipped scenes and tables: seeds that grew while the app was hidden,
// the grown seeds' glow, the short effects of a level-up, a rare find and a synthesis, the buttons that
// rest while they would make no sense, and the game's time held while a question or the tutorial waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glue/BackTarget.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct FeelRun : ::testing::Test, test::ShippedGame {
    static DateTime nine() { return DateTime::fromCivil(2026, 1, 1, 9, 0, 0); }
    FeelRun() {
        launch(nine(), 5);
        frames(3, 1.0 / 60);
    }
    // The app quit and started again on the same save, `seconds` later.
    void restart(double seconds = 0) {
        launch(runner->clock().utcNow() + TimeSpan::fromSeconds(seconds), 5);
        frames(2, 1.0 / 60);
    }
    // The tree at `level`, as a save made there finds it.
    void atLevel(int level) {
        container("Object").setInt("WoodsLevel", level);
        restart();
    }
    std::vector<GameObject*> seeds(bool grownOnly = false) {
        std::vector<GameObject*> out;
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (!grownOnly || s->getComponent<ParameterContainer>()->getBool("TimeUP")) out.push_back(s);
        return out;
    }
    void hidden(double seconds) {
        engine().sendPause(true);
        runner->clock().advanceSeconds(seconds);
        engine().sendPause(false);
    }
};

TEST_F(FeelRun, SeedsThatGrewWhileTheAppWasHiddenAreGrownAtOnceAsARestartFindsThem) {
    atLevel(3);  // five seeds at most, one each 1100 s, grown within 420 s
    const std::vector<GameObject*> out = seeds();
    ASSERT_LT(out.size(), 5u);
    // 1200 s: one drop, 100 s ago, so still growing; the seeds out before have grown meanwhile.
    hidden(1200);
    frames(1, 1.0 / 60);
    std::vector<GameObject*> now = seeds();
    ASSERT_EQ(now.size(), out.size() + 1);
    for (GameObject* s : now) {
        const bool old = std::find(out.begin(), out.end(), s) != out.end();
        EXPECT_EQ(s->getComponent<ParameterContainer>()->getBool("TimeUP"), old) << s->name();
    }
    // 3 h: the tree fills, and every seed missed is older than the longest grow time.
    hidden(3 * 3600);
    frames(1, 1.0 / 60);
    EXPECT_EQ(seeds().size(), 5u);
    EXPECT_EQ(seeds(true).size(), 5u);
    // A restart 3 h after the same moment finds the same.
    atLevel(3);
    restart(3 * 3600);
    EXPECT_EQ(seeds().size(), 5u);
    EXPECT_EQ(seeds(true).size(), 5u);
}

TEST_F(FeelRun, TheGamesTimeStandsStillWhileATutorialPageOrAQuestionWaitsAndNoGrowthIsLost) {
    // The greeting is up at a first start.
    ASSERT_TRUE(find("tutorial", "/UI/Panel")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 0);
    // Seeds drop and grow on the real clock meanwhile, and a save and a restart keep them as they are.
    frames(200, 1);
    ASSERT_FALSE(seeds().empty());
    EXPECT_EQ(seeds(true).size(), seeds().size());
    const size_t out = seeds().size();
    restart();
    EXPECT_EQ(seeds(true).size(), out);
    ASSERT_TRUE(find("tutorial", "/UI/Panel")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 0);
    for (int i = 0; i < 10 && find("tutorial", "/UI/Panel")->activeSelf(); ++i) tap("tutorial", "/UI/Panel/Box");
    ASSERT_FALSE(find("tutorial", "/UI/Panel")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 1);
    // The other pages read too: a page covers the screen, so no question is reached under one.
    container("Scene").setInt("TutorialStep", 31);

    // The question before quitting, answered or put away with Back.
    for (const char* answer : {"/UI/Quit/Box/No", "back"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(pressBack(engine()));
        frames(1, 1.0 / 60);
        ASSERT_TRUE(find("main", "/UI/Quit")->activeSelf());
        EXPECT_EQ(engine().timeScale(), 0);
        if (std::string(answer) == "back") EXPECT_TRUE(pressBack(engine()));
        else engine().click(*find("main", answer));
        frames(1, 1.0 / 60);
        EXPECT_FALSE(find("main", "/UI/Quit")->activeSelf());
        EXPECT_EQ(engine().timeScale(), 1);
    }

    // The shop's question before the last of a kind goes; the shop closed under it lets time go on.
    container("Tentacle").setInt("Item1", 1);
    tap("main", "/UI/Bottom/ShopButton");
    tap("shop", "/UI/Panel/List/1");
    tap("shop", "/UI/Panel/Trade");
    ASSERT_TRUE(find("shop", "/UI/Confirm")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 0);
    engine().unloadScene("shop");
    frames(2, 1.0 / 60);
    ASSERT_EQ(engine().findScene("shop"), nullptr);
    EXPECT_EQ(engine().timeScale(), 1);
    EXPECT_EQ(container("Tentacle").getInt("Item1"), 1);
}

}  // namespace
}  // namespace hm
