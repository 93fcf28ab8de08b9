// The shipped screens on phones of other shapes: fitted to the safe area, a list dragged with a finger,
// seeds lying on each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/InfoOfItem.h"
#include "glue/BackTarget.h"
#include "platform/draw/Camera.h"
#include "platform/draw/DrawList.h"
#include "platform/params/ParameterContainer.h"
#include "platform/input/ScrollRect.h"
#include "platform/draw/TextComponent.h"
#include "support/ShippedGame.h"
#include "tree/shokuManager.h"

namespace hm {
namespace {

struct ShippedScreens : ::testing::Test, test::ShippedGame {
    EstimatingTextMeasurer measurer;
    std::unique_ptr<DrawListBuilder> builder;
    DrawList list;

    // The main screen on a screen of this shape, for a player past the tutorial who has found and
    // holds every creature.
    void boot(Engine::ScreenInfo shape) {
        screen = shape;
        launch(DateTime::fromCivil(2026, 1, 1, 9), 5);
        ASSERT_NE(engine().findScene("main"), nullptr) << "the game did not boot";
        auto& flags = container("Zukan");
        auto& counts = container("Tentacle");
        for (int id = 1; id <= 48; ++id) {
            flags.setBool("Item" + std::to_string(id), true);
            counts.setInt("Item" + std::to_string(id), 2);
        }
        skipTutorial();
        builder = std::make_unique<DrawListBuilder>(&runner->sprites(), measurer);
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runner->frame(1.0 / 60);
            list = builder->build(engine());
        }
    }
    Rect drawn(const std::string& path) {
        auto items = list.itemsOf(path);
        EXPECT_FALSE(items.empty()) << path;
        return items.empty() ? Rect{} : items.front()->rect;
    }
    // The encyclopedia entry drawn under a pixel, by its drawn picture (the list cuts what it hides).
    int entryAt(Vector2 p) {
        for (int id = 1; id <= 48; ++id)
            for (const DrawItem* item : list.itemsOf("/UI/List/Content/" + std::to_string(id)))
                if (item->rect.contains(p) && (!item->clipped || item->clip.contains(p))) return id;
        return 0;
    }
    std::string creatureName(int id) {
        InfoOfItem info;
        info.ItemID = id;
        info.impoter = engine().findScene("system")->findByPath("/Importer");
        return info.ItemName();
    }
};

// A phone turned to landscape mid-session shows what a start in landscape shows: the world's column and
// the interface over it fitted again, not the portrait viewport stretched over the wide screen.
TEST_F(ShippedScreens, APhoneTurnedToLandscapeLooksAsOneStartedInLandscape) {
    const auto portrait = Engine::ScreenInfo::of(390, 844, 0, 47, 0, 34);
    const auto landscape = Engine::ScreenInfo::of(844, 390, 47, 0, 34, 0);
    const std::vector<std::string> shown = {"/UI/SettingsButton", "/UI/Bottom/ShopButton", "/UI/Bottom/ZukanButton",
                                            "/UI/StoryButton"};
    boot(landscape);
    const Rect camera = list.items.front().rect;
    std::vector<Rect> fresh;
    for (const std::string& path : shown) fresh.push_back(drawn(path));

    boot(portrait);
    ASSERT_NE(list.items.front().rect, camera);
    engine().setScreen(landscape);
    frames(2);
    EXPECT_EQ(list.items.front().rect, camera);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(drawn(shown[i]), fresh[i]) << shown[i];
    // Inside the screen and its safe area.
    EXPECT_GE(camera.x, 47);
    EXPECT_LE(camera.x + camera.width, 844 - 34);
}

// A landscape window lays the interface out shorter over a wider column: its text is 6/5 the size a
// portrait window of the same height shows, and the interface stays within the column and the screen.
TEST_F(ShippedScreens, LandscapeTextIsLargerThanInAPortraitWindowOfTheSameHeight) {
    auto captionSize = [&] {
        const auto items = list.itemsOf("/UI/Top/LevelCaption");
        EXPECT_FALSE(items.empty());
        return items.empty() || !items.front()->text || items.front()->text->lines.empty()
                   ? 0.0f
                   : items.front()->text->lines.front().runs.front().style.size;
    };
    boot(Engine::ScreenInfo::of(405, 720));
    const float portrait = captionSize();
    boot(Engine::ScreenInfo::of(1280, 720, 48, 0, 48, 0));
    const float landscape = captionSize();
    ASSERT_GT(portrait, 0);
    EXPECT_NEAR(landscape / portrait, 1.2f, 0.01f);
    const Rect camera = list.items.front().rect;
    EXPECT_NEAR(camera.width, 720 * 0.675f, 1);
    for (const std::string& path : {"/UI/SettingsButton", "/UI/Bottom/ShopButton", "/UI/Bottom/ZukanButton"}) {
        const Rect r = drawn(path);
        EXPECT_GE(r.x, camera.x) << path;
        EXPECT_LE(r.x + r.width, camera.x + camera.width) << path;
    }
}

TEST_F(ShippedScreens, ADraggedEncyclopediaListScrollsAndTheTapAfterItOpensTheEntryUnderTheFinger) {
    boot(Engine::ScreenInfo::of(540, 960));
    ASSERT_NE(engine().loadScene("zukan", LoadSceneMode::Additive), nullptr);
    frames(3);
    auto* scroll = at("zukan", "/UI/List").getComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Eight rows do not fit above the page on this screen: the list can move.
    ASSERT_GT(scroll->maxOffset().y, 0);
    const Rect frame = drawn("/UI/List/Content/1");
    const Rect below = drawn("/UI/List/Content/7");
    const float rowPixels = below.y - frame.y;
    const Vector2 finger{frame.x + frame.width / 2, frame.y + frame.height / 2 + rowPixels};
    const int before = entryAt(finger);
    ASSERT_EQ(before, 7);
    // Up by one row, in eight moves a frame apart, held still, let go.
    PointerInput pointer(engine());
    pointer.press(list, finger);
    for (int i = 1; i <= 8; ++i) {
        pointer.move(list, {finger.x, finger.y - rowPixels * float(i) / 8});
        frames(1);
    }
    frames(4);
    EXPECT_FALSE(pointer.release(list, {finger.x, finger.y - rowPixels}));
    frames(30);
    EXPECT_EQ(container("Tentacle").getInt("Item7"), 2);
    EXPECT_EQ(at("zukan", "/UI/Page/Name").getComponent<TextComponent>()->text, "") << "a drag opens nothing";
    // The row below has come up under the finger; a tap there opens it.
    const int under = entryAt(finger);
    EXPECT_EQ(under, before + 6);
    EXPECT_TRUE(pointer.tap(list, finger));
    frames(3);
    EXPECT_EQ(at("zukan", "/UI/Page/Name").getComponent<TextComponent>()->text, creatureName(under));
}

TEST_F(ShippedScreens, OnATallPhoneWithANotchTheInterfaceStaysInTheSafeAreaAndThePlayAreaKeepsItsShape) {
    // 19.5:9 with 96 pixels of notch at the top and a 66-pixel home bar.
    boot(Engine::ScreenInfo::of(1080, 2340, 0, 96, 0, 66));
    Camera* camera = Camera::main(engine());
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->viewport.x, -0.109375, 1e-4);
    EXPECT_NEAR(camera->viewport.width, 1.21875, 1e-4);
    // The top strip starts under the notch, the bottom one ends above the home bar, and the right end
    // of the top strip (the next spirit's orb) is on the screen.
    const Rect top = drawn("/UI/Top"), bottom = drawn("/UI/Bottom"), orb = drawn("/UI/Top/PriceOrb");
    EXPECT_NEAR(top.y, 96, 0.5);
    EXPECT_NEAR(bottom.y + bottom.height, 2340 - 66, 0.5);
    EXPECT_NEAR(top.width, 1080, 0.5);
    EXPECT_LE(orb.x + orb.width, 1080);
}

TEST_F(ShippedScreens, OnATabletThePlayAreaAndTheInterfaceArePillarboxedTogether) {
    boot(Engine::ScreenInfo::of(1536, 2048));
    Camera* camera = Camera::main(engine());
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->viewport.x, 0.125, 1e-4);
    const Rect top = drawn("/UI/Top");
    EXPECT_NEAR(top.x, 0.125 * 1536, 0.5);
    EXPECT_NEAR(top.width, 0.75 * 1536, 0.5);
}

TEST_F(ShippedScreens, TheLevelUpMessageLeavesTheButtonsUnderTheTopStripClear) {
    for (const Engine::ScreenInfo& screen :
         {Engine::ScreenInfo::of(540, 960, 0, 0, 0, 0), Engine::ScreenInfo::of(1080, 2340, 0, 88, 0, 68),
          Engine::ScreenInfo::of(1280, 720, 0, 0, 0, 0)}) {
        boot(screen);
        auto& object = container("Object");
        object.setInt("woodHP", object.getInt("WoodNextValue") - 1);
        engine().click(at("main", "/UI/TreeTap"));
        frames(2);
        ASSERT_EQ(object.getInt("WoodsLevel"), 2);
        const Rect message = drawn("/UI/Toast/Box");
        for (const char* button : {"/UI/Video", "/UI/VideoMissed", "/UI/SettingsButton"}) {
            const Rect r = at("main", button).activeInHierarchy() ? drawn(button) : Rect{};
            const bool apart = message.y >= r.y + r.height || r.y >= message.y + message.height ||
                               message.x >= r.x + r.width || r.x >= message.x + message.width;
            EXPECT_TRUE(r.width == 0 || apart) << button << " at " << screen.width << "x" << screen.height;
        }
        runner.reset();
    }
}

// A full tree's seeds leave the ground under the round Story and Memories buttons bare at every shape:
// a seed drawn under one could not be tapped.
TEST_F(ShippedScreens, NoSeedOfAFullTreeLiesUnderTheRoundButtons) {
    for (const Engine::ScreenInfo& screen :
         {Engine::ScreenInfo::of(540, 960, 0, 0, 0, 0), Engine::ScreenInfo::of(1080, 2340, 0, 88, 0, 68),
          Engine::ScreenInfo::of(1536, 2048, 0, 0, 0, 0)}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        boot(screen);
        at("main", "/UI/Memory").setActive(true);
        shokuManager* spawner = nullptr;
        for (auto& root : engine().findScene("main")->roots())
            root->forEachInTree([&](GameObject& o) {
                if (!spawner) spawner = o.getComponent<shokuManager>();
            });
        ASSERT_NE(spawner, nullptr);
        while (engine().findAllWithTag("shoku").size() < 80) spawner->CreatSeed();
        frames(1);
        // Each seed by the place it takes taps (seeds of one creature share a name).
        std::vector<Rect> seeds;
        for (const HitArea& hit : list.hitAreas)
            if (auto o = hit.object.lock(); o && o->tag() == "shoku") seeds.push_back(hit.rect);
        ASSERT_EQ(seeds.size(), 80u);
        for (const char* button : {"/UI/StoryButton", "/UI/Memory"}) {
            const Rect r = drawn(button);
            const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
            for (const Rect& s : seeds)
                EXPECT_GT(std::hypot(s.x + s.width / 2 - cx, s.y + s.height / 2 - cy), r.width / 2)
                    << "a seed at " << s.x << ", " << s.y << " lies under " << button;
        }
        runner.reset();
    }
}

TEST_F(ShippedScreens, OfTwoSeedsLyingOnEachOtherTheLowerOneIsInFrontAndTakesTheTap) {
    boot(Engine::ScreenInfo::of(540, 960));
    for (int i = 0; i < 600 && engine().findAllWithTag("shoku").size() < 2; ++i) frames(1), runner->frame(1);
    std::vector<GameObject*> seeds = engine().findAllWithTag("shoku");
    ASSERT_GE(seeds.size(), 2u);
    // The first seed made goes lower, the second a little above it, overlapping.
    seeds[0]->transform().localPosition = {0, -2.2f, 0};
    seeds[1]->transform().localPosition = {0.1f, -2.0f, 0};
    frames(1);
    std::vector<std::string> order;
    for (auto& item : list.items)
        if (item.path == seeds[0]->path() || item.path == seeds[1]->path()) order.push_back(item.path);
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.back(), seeds[0]->path()) << "the lower seed is drawn last";
    const Rect low = drawn(seeds[0]->path()), high = drawn(seeds[1]->path());
    // A point both cover.
    const Vector2 both{std::max(low.x, high.x) + 2, std::max(low.y, high.y) + 2};
    ASSERT_TRUE(low.contains(both) && high.contains(both));
    EXPECT_EQ(list.hitTest(both), seeds[0]);
}

// A question's panel takes the taps that land on it: a tap on its words leaves the question up, and only
// a tap beside the panel, on the dim backdrop, puts it away. Tapped where it is drawn, as a finger would.
TEST_F(ShippedScreens, ATapOnAQuestionsPanelLeavesItUpAndATapBesideItPutsItAway) {
    struct Question {
        const char* scene;
        const char* overlay;
        std::vector<const char*> opening;  // taps in the scene that open it; none: the Back key
    };
    const Question questions[] = {{"main", "/UI/Quit", {}},
                                  {"shop", "/UI/Confirm", {"/UI/Panel/List/1", "/UI/Panel/Trade"}},
                                  {"settings", "/UI/Confirm", {"/UI/Panel/Reset"}}};
    for (const Question& q : questions) {
        SCOPED_TRACE(q.scene);
        boot(Engine::ScreenInfo::of(540, 960));
        // The last of a kind asks before it goes.
        container("Tentacle").setInt("Item1", 1);
        if (std::string(q.scene) == "shop") engine().click(at("main", "/UI/Bottom/ShopButton"));
        if (std::string(q.scene) == "settings") engine().click(at("main", "/UI/SettingsButton"));
        frames(3);
        if (q.opening.empty()) {
            ASSERT_TRUE(pressBack(engine()));
        }
        for (const char* path : q.opening) engine().click(at(q.scene, path)), frames(2);
        frames(2);
        ASSERT_TRUE(at(q.scene, q.overlay).activeSelf());
        const std::string box = std::string(q.overlay) + "/Box";
        const Rect panel = drawn(box), words = drawn(box + "/Question");
        const Vector2 onWords{words.x + words.width / 2, words.y + words.height / 2};
        GameObject* hit = list.hitTest(onWords);
        ASSERT_NE(hit, nullptr);
        engine().click(*hit);
        frames(2);
        EXPECT_TRUE(at(q.scene, q.overlay).activeSelf()) << "a tap on the panel's words put it away";
        hit = list.hitTest({panel.x + panel.width / 2, panel.y + panel.height + 40});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->path(), q.overlay);
        engine().click(*hit);
        frames(2);
        EXPECT_FALSE(at(q.scene, q.overlay).activeSelf());
        EXPECT_EQ(container("Tentacle").getInt("Item1"), 1);
        runner.reset();
    }
}

}  // namespace
}  // namespace hm
