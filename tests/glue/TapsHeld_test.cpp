// Taps on the shipped screens while one opens or closes: a second tap made on the picture still shown
// reaches nothing until the new screen has had its first frame, and taps come back after it.
#include <gtest/gtest.h>

#include "support/ShippedGame.h"

namespace hm {
namespace {

struct TapsHeld : ::testing::Test, test::ShippedGame {
    TapsHeld() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 3);
        // The tutorial read, so its pages open nothing of their own.
        container("Scene").setInt("TutorialStep", 31);
        frames(2);
    }
    using ShippedGame::frames;
    void frames(int n) { ShippedGame::frames(n, 1.0 / 60); }
    // A tap in the same moment as the one before it, before any frame is drawn.
    bool tapAtOnce(const char* scene, const std::string& path) {
        GameObject* o = find(scene, path);
        EXPECT_NE(o, nullptr) << scene << ":" << path;
        return o && engine().click(*o);
    }
    int hp() { return container("Object").getInt("woodHP"); }
};

TEST_F(TapsHeld, ASecondTapWhileAScreenOpensReachesNothingBelowIt) {
    struct Case {
        const char* button;
        const char* screen;
    };
    const Case cases[] = {
        {"/UI/Bottom/ShopButton", "shop"},
        {"/UI/Bottom/ZukanButton", "zukan"},
        {"/UI/SettingsButton", "settings"},
        {"/UI/StoryButton", "story"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(tapAtOnce("main", c.button));
        ASSERT_NE(engine().findScene(c.screen), nullptr);
        const int before = hp();
        EXPECT_FALSE(tapAtOnce("main", "/UI/TreeTap"));
        EXPECT_EQ(hp(), before);
        frames(1);
        EXPECT_TRUE(engine().inputEnabled());
        engine().unloadScene(c.screen);
        frames(1);
        EXPECT_TRUE(tapAtOnce("main", "/UI/TreeTap"));
        EXPECT_GT(hp(), before);
        frames(2);
    }
}

TEST_F(TapsHeld, TheSettingsScreenClosingAndTheProgressDeletedTakeNoTapsUntilTheNextScreenIsUp) {
    tap("main", "/UI/SettingsButton");
    ASSERT_TRUE(tapAtOnce("settings", "/UI/Panel/Close"));
    EXPECT_FALSE(tapAtOnce("settings", "/UI/Panel/Reset"));
    frames(1);
    EXPECT_EQ(engine().findScene("settings"), nullptr);
    EXPECT_TRUE(engine().inputEnabled());

    tap("main", "/UI/SettingsButton");
    tap("settings", "/UI/Panel/Reset");
    ASSERT_TRUE(tapAtOnce("settings", "/UI/Confirm/Box/Yes"));
    // The old screen's tree is gone with the deletion; the new one waits for its first frame.
    EXPECT_FALSE(engine().inputEnabled());
    frames(1);
    EXPECT_TRUE(engine().inputEnabled());
    EXPECT_EQ(engine().findScene("settings"), nullptr);
    EXPECT_TRUE(tapAtOnce("main", "/UI/TreeTap"));
    EXPECT_GT(hp(), 0);
}

}  // namespace
}  // namespace hm
