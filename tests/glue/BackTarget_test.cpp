// Back (Escape, the back gesture) on the shipped scenes: it closes what lies on top, a question before
// its screen, and on the main screen asks before the game ends.
#include <gtest/gtest.h>

#include "glue/BackTarget.h"
#include "glue/TutorialGuide.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct BackKey : ::testing::Test, test::ShippedGame {
    BackKey() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 2);
        frames(2);
    }
    using ShippedGame::frames;
    void frames(int n) { ShippedGame::frames(n, 1.0 / 60); }
    bool shown(const char* scene, const std::string& path) {
        GameObject* o = find(scene, path);
        return o && o->activeInHierarchy();
    }
    void back() {
        EXPECT_TRUE(pressBack(engine()));
        frames(2);
    }
};

TEST_F(BackKey, ClosesTheTopOverlayFirstAndOnTheMainScreenAsksBeforeQuitting) {
    // The tutorial's greeting lies on top: Back reads it on, line by line.
    auto& guide = *find("tutorial", "/Guide")->getComponent<TutorialGuide>();
    ASSERT_EQ(guide.textShown(), 1);
    back();
    EXPECT_EQ(guide.textShown(), 2);
    while (guide.showing() >= 0) back();

    // A question over a screen goes before the screen.
    ParameterContainer& stock = *find("system", "/Containers/Tentacle")->getComponent<ParameterContainer>();
    stock.setInt("Item1", 1);
    tap("main", "/UI/Bottom/ShopButton");
    // The shop's own tutorial page first.
    while (guide.showing() >= 0) back();
    tap("shop", "/UI/Panel/List/1");
    tap("shop", "/UI/Panel/Trade");
    ASSERT_TRUE(shown("shop", "/UI/Confirm"));
    back();
    EXPECT_FALSE(shown("shop", "/UI/Confirm"));
    EXPECT_EQ(stock.getInt("Item1"), 1);
    ASSERT_NE(engine().findScene("shop"), nullptr);
    back();
    EXPECT_EQ(engine().findScene("shop"), nullptr);

    tap("main", "/UI/SettingsButton");
    tap("settings", "/UI/Panel/Reset");
    ASSERT_TRUE(shown("settings", "/UI/Confirm"));
    back();
    EXPECT_FALSE(shown("settings", "/UI/Confirm"));
    back();
    EXPECT_EQ(engine().findScene("settings"), nullptr);
    EXPECT_EQ(stock.getInt("Item1"), 1);

    // Nothing over the main screen: Back asks; Back again, or no, plays on; yes quits. The question
    // has its words from the frame it shows.
    EXPECT_TRUE(pressBack(engine()));
    frames(1);
    ASSERT_TRUE(shown("main", "/UI/Quit"));
    for (const char* label : {"/UI/Quit/Box/Question", "/UI/Quit/Box/Yes/Caption", "/UI/Quit/Box/No/Caption"})
        EXPECT_FALSE(find("main", label)->getComponent<RichText>()->text.empty()) << label;
    back();
    EXPECT_FALSE(shown("main", "/UI/Quit"));
    back();
    tap("main", "/UI/Quit/Box/No");
    EXPECT_FALSE(shown("main", "/UI/Quit"));
    EXPECT_FALSE(engine().hasQuit());
    back();
    tap("main", "/UI/Quit/Box/Yes");
    EXPECT_TRUE(engine().hasQuit());
}

}  // namespace
}  // namespace hm
