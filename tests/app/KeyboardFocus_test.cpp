// The keyboard over the shipped screens: Tab and the arrows walk what a tap reaches, Enter taps it where
// it lies, and the focus follows an overlay in and back out, through the keys as the window takes them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/frontend/FrontEnd.h"
#include "platform/draw/KeyboardFocus.h"
#include "platform/params/ParameterContainer.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct KeyboardOnShippedScreens : ::testing::Test, test::ShippedGame {
    std::unique_ptr<FrontEnd> fe;

    void start() {
        launch(DateTime::fromCivil(2026, 1, 1, 9), 7);
        ASSERT_NE(engine().findScene("main"), nullptr);
        skipTutorial();
        std::string error;
        fe = FrontEnd::offscreen(engine(), runner->sprites(), 540, 960, error);
        ASSERT_TRUE(fe) << error;
        step(3);
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            runner->frame(1.0 / 60);
            fe->drawFrame();
        }
    }
    bool key(SDL_Keycode k, Uint16 mods = 0) {
        const bool did = fe->pressKey(k, mods);
        step(2);
        return did;
    }
    std::string focused() {
        GameObject* f = fe->keyboardFocus();
        return f ? f->scene()->name() + ":" + f->path() : std::string("none");
    }
};

// The walk Tab makes from the first key until it comes round again.
std::vector<std::string> tabRound(KeyboardOnShippedScreens& t, Uint16 mods = 0) {
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        t.key(SDLK_TAB, mods);
        if (!seen.empty() && t.focused() == seen.front()) break;
        seen.push_back(t.focused());
    }
    return seen;
}

size_t placeOf(const std::vector<std::string>& walk, const std::string& name) {
    return size_t(std::find(walk.begin(), walk.end(), name) - walk.begin());
}

TEST_F(KeyboardOnShippedScreens, TabWalksTheMainScreenInReadingOrderAndEnterOpensTheShopWhereTheFocusFollows) {
    start();
    EXPECT_EQ(focused(), "none");
    const std::vector<std::string> walk = tabRound(*this);
    ASSERT_GE(walk.size(), 4u);
    EXPECT_EQ(std::set<std::string>(walk.begin(), walk.end()).size(), walk.size()) << "a place visited twice";
    // Top right, then the story button low on the left, then the bottom strip left to right.
    const size_t settings = placeOf(walk, "main:/UI/SettingsButton"), story = placeOf(walk, "main:/UI/StoryButton");
    const size_t zukan = placeOf(walk, "main:/UI/Bottom/ZukanButton"), shop = placeOf(walk, "main:/UI/Bottom/ShopButton");
    ASSERT_LT(shop, walk.size());
    EXPECT_LT(settings, story);
    EXPECT_LT(story, zukan);
    EXPECT_EQ(zukan + 1, shop);
    // Shift+Tab walks the same places backwards.
    std::vector<std::string> back = tabRound(*this, KMOD_LSHIFT);
    ASSERT_EQ(back.size(), walk.size());
    std::rotate(back.begin(), back.begin() + 1, back.end());
    std::reverse(back.begin(), back.end());
    std::rotate(back.begin(), std::find(back.begin(), back.end(), walk.front()), back.end());
    EXPECT_EQ(back, walk);

    // The arrows go to the nearest in their direction.
    while (focused() != "main:/UI/Bottom/ZukanButton") key(SDLK_TAB);
    EXPECT_TRUE(key(SDLK_RIGHT));
    EXPECT_EQ(focused(), "main:/UI/Bottom/ShopButton");
    EXPECT_FALSE(key(SDLK_DOWN)) << "nothing lies below the bottom strip";
    EXPECT_TRUE(key(SDLK_LEFT));
    EXPECT_EQ(focused(), "main:/UI/Bottom/ZukanButton");
    EXPECT_TRUE(key(SDLK_UP));
    EXPECT_EQ(focused(), "main:/UI/StoryButton");

    // Enter taps the shop button where it is drawn: the shop opens over the main screen and the focus
    // goes into it, and Tab keeps to the shop's buttons while it is up.
    while (focused() != "main:/UI/Bottom/ShopButton") key(SDLK_TAB);
    ASSERT_EQ(engine().findScene("shop"), nullptr);
    EXPECT_TRUE(key(SDLK_RETURN));
    step(3);
    ASSERT_NE(engine().findScene("shop"), nullptr);
    EXPECT_EQ(focused().rfind("shop:", 0), 0u) << focused();
    const std::vector<std::string> inShop = tabRound(*this);
    EXPECT_GE(inShop.size(), 2u);
    for (const std::string& place : inShop) EXPECT_EQ(place.rfind("shop:", 0), 0u) << place;
    // The ring is drawn around it, over everything.
    const DrawList& drawn = fe->lastDrawn();
    ASSERT_FALSE(drawn.items.empty());
    EXPECT_EQ(drawn.items.back().path, KeyboardFocus::kRingPath);

    // Escape closes the shop, and the focus is back on the button that opened it.
    EXPECT_TRUE(key(SDLK_ESCAPE));
    step(3);
    EXPECT_EQ(engine().findScene("shop"), nullptr);
    EXPECT_EQ(focused(), "main:/UI/Bottom/ShopButton");
    if (const char* dir = std::getenv("HM_FOCUS_SHOT")) EXPECT_TRUE(fe->savePng(std::string(dir) + "/focus_main.png"));

}

TEST_F(KeyboardOnShippedScreens, EnterHarvestsTheFocusedGrownSeed) {
    start();
    GameObject* seed = nullptr;
    for (int i = 0; i < 3000 && !seed; ++i) {
        runner->frame(1);
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (s->getComponent<ParameterContainer>()->getBool("TimeUP")) seed = s;
    }
    ASSERT_NE(seed, nullptr) << "no seed grew";
    step(3);
    const std::string name = "Item" + seed->name();
    const int held = container("Tentacle").getInt(name);
    const std::string wanted = "DontDestroyOnLoad:" + seed->path();
    for (int i = 0; i < 40 && focused() != wanted; ++i) key(SDLK_TAB);
    ASSERT_EQ(focused(), wanted);
    if (const char* dir = std::getenv("HM_FOCUS_SHOT")) EXPECT_TRUE(fe->savePng(std::string(dir) + "/focus_seed.png"));
    const std::weak_ptr<GameObject> kept = seed->weak_from_this();
    EXPECT_TRUE(key(SDLK_SPACE));
    step(3);
    EXPECT_EQ(container("Tentacle").getInt(name), held + 1);
    EXPECT_TRUE(kept.expired() || !kept.lock()->activeInHierarchy());
}

}  // namespace
}  // namespace hm
