#include "platform/input/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/input/Button.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/GridLayoutGroup.h"
#include "platform/draw/Image.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// A 540 × 960 screen with a list frame 300 units tall at the top, holding 20 rows of 100-unit
// entries (a button each), and a button below the frame.
struct ScrollTest : ::testing::Test {
    test::TestEngine t;
    EstimatingTextMeasurer measurer;
    DrawListBuilder builder{nullptr, measurer};
    PointerInput pointer{t.engine};
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    std::vector<std::string> clicked;

    GameObject& rect(Scene& s, GameObject* parent, const std::string& name, Vector2 aMin, Vector2 aMax, Vector2 pos,
                     Vector2 size, Vector2 pivot) {
        GameObject& o = s.createObject(name, parent);
        auto& tr = o.transform();
        tr.isRect = true;
        tr.anchorMin = aMin, tr.anchorMax = aMax, tr.anchoredPosition = pos, tr.sizeDelta = size, tr.pivot = pivot;
        return o;
    }

    void SetUp() override {
        t.engine.buildScene("ui", [&](Scene& s) {
            GameObject& root = s.createObject("Canvas");
            root.addComponent<Canvas>();
            GameObject& frame = rect(s, &root, "List", {0, 1}, {0, 1}, {20, -20}, {500, 300}, {0, 1});
            scroll = &frame.addComponent<ScrollRect>();
            content = &rect(s, &frame, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 1});
            auto& grid = content->addComponent<GridLayoutGroup>();
            grid.cellSize = {500, 100};
            for (int i = 0; i < 20; ++i) {
                GameObject& e = s.createObject("Entry" + std::to_string(i), content);
                e.transform().isRect = true;
                e.addComponent<Image>();
                e.addComponent<Button>();
            }
            GameObject& below = rect(s, &root, "Below", {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 80}, {0.5f, 0.5f});
            below.addComponent<Image>();
            below.addComponent<Button>();
            scroll->content = content;
        });
        t.engine.clicked().subscribe([&](GameObject& o) { clicked.push_back(o.name()); });
        frame();
    }
    DrawList list;
    void frame() {
        t.frame();
        list = builder.build(t.engine);
    }
    // A finger from one pixel to another in `steps` moves, a frame after each.
    void dragFrames(Vector2 from, Vector2 to, int steps) {
        pointer.press(list, from);
        for (int i = 1; i <= steps; ++i) {
            pointer.move(list, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            frame();
        }
    }
    // The entry whose drawn rectangle holds this pixel, by the draw list.
    std::string entryAt(Vector2 p) const {
        for (auto& item : list.items)
            if (item.path.find("/Entry") != std::string::npos && item.rect.contains(p) &&
                (!item.clipped || item.clip.contains(p)))
                return item.path.substr(item.path.rfind('/') + 1);
        return "";
    }
};

TEST_F(ScrollTest, ADragMovesTheContentWithTheFingerAndClicksNothing) {
    const Vector2 start{270, 250};
    ASSERT_EQ(entryAt(start), "Entry2");
    // Up by 250 pixels, held still for a few frames, let go: no glide, no click.
    dragFrames(start, {270, 0}, 5);
    for (int i = 0; i < 5; ++i) pointer.move(list, {270, 0}), frame();
    EXPECT_FALSE(pointer.release(list, {270, 0}));
    EXPECT_NEAR(scroll->scrollOffset().y, 250, 0.01);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NEAR(scroll->scrollOffset().y, 250, 0.01);
    EXPECT_TRUE(clicked.empty());
    // The row under the same pixel is now two and a half rows further down; a tap there opens it.
    EXPECT_EQ(entryAt(start), "Entry4");
    EXPECT_TRUE(pointer.tap(list, start));
    EXPECT_EQ(clicked, std::vector<std::string>{"Entry4"});
}

TEST_F(ScrollTest, AMoveWithinTheThresholdIsStillATap) {
    const float small = PointerInput::dragThreshold(list) * 0.8f;
    pointer.press(list, {270, 250});
    pointer.move(list, {270 + small, 250});
    EXPECT_FALSE(pointer.dragging());
    EXPECT_TRUE(pointer.release(list, {270 + small, 250}));
    EXPECT_EQ(clicked, std::vector<std::string>{"Entry2"});
    EXPECT_EQ(scroll->scrollOffset().y, 0);
    // Past it, even on a button outside any list, the press is a drag and lets go without a click.
    clicked.clear();
    pointer.press(list, {270, 860});
    pointer.move(list, {270, 860 - 3 * PointerInput::dragThreshold(list)});
    EXPECT_FALSE(pointer.release(list, {270, 860 - 3 * PointerInput::dragThreshold(list)}));
    EXPECT_TRUE(clicked.empty());
}

// A press the browser takes away (pointercancel) taps nothing and leaves nothing pressed; a drag it
// takes away stops where it stands, and the next tap works as ever.
TEST_F(ScrollTest, ACancelledPressOrDragTapsNothingAndLeavesNothingHeld) {
    Button* entry = list.hitTest({270, 250})->getComponent<Button>();
    ASSERT_NE(entry, nullptr);
    pointer.press(list, {270, 250});
    EXPECT_TRUE(entry->pressed());
    pointer.cancel();
    EXPECT_FALSE(entry->pressed());
    EXPECT_FALSE(pointer.release(list, {270, 250}));
    dragFrames({270, 250}, {270, 100}, 3);
    ASSERT_TRUE(scroll->dragging());
    pointer.cancel();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_FALSE(pointer.release(list, {270, 100}));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_TRUE(clicked.empty());
    const std::string under = entryAt({270, 250});
    EXPECT_TRUE(pointer.tap(list, {270, 250}));
    EXPECT_EQ(clicked, std::vector<std::string>{under});
}

TEST_F(ScrollTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
    // 120 pixels in two frames of 1/60 s, let go while moving.
    dragFrames({270, 250}, {270, 130}, 2);
    pointer.release(list, {270, 130});
    const float released = scroll->scrollOffset().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 1000);
    frame();
    EXPECT_GT(scroll->scrollOffset().y, released);
    EXPECT_LT(scroll->velocity().y, speed);
    // A hard flick runs to the last row and stops there: 20 rows of 100 in a frame of 300.
    for (int i = 0; i < 3; ++i) {
        dragFrames({270, 300}, {270, 20}, 1);
        pointer.release(list, {270, 20});
        for (int f = 0; f < 240; ++f) frame();
    }
    EXPECT_FLOAT_EQ(scroll->maxOffset().y, 1700);
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, 1700);
    EXPECT_EQ(scroll->velocity().y, 0);
    // Dragging down past the top stops at the top.
    dragFrames({270, 20}, {270, 320}, 3);
    dragFrames({270, 20}, {270, 320}, 3);
    for (int k = 0; k < 6; ++k) {
        dragFrames({270, 20}, {270, 320}, 1);
        pointer.release(list, {270, 320});
    }
    for (int f = 0; f < 240; ++f) frame();
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, 0);
}

TEST_F(ScrollTest, EntriesOutsideTheFrameAreCutAndTakeNoTaps) {
    // The fourth row starts at 300 units, the frame's bottom edge (y 320 px on this screen).
    for (auto* item : list.itemsOf("/Canvas/List/Content/Entry3")) {
        EXPECT_TRUE(item->clipped);
        EXPECT_FLOAT_EQ(item->clip.y + item->clip.height, 320);
    }
    EXPECT_EQ(list.hitTest({270, 350}), nullptr);
    // The button below the frame is drawn whole and tapped as before.
    EXPECT_FALSE(list.itemsOf("/Canvas/Below").front()->clipped);
    EXPECT_TRUE(pointer.tap(list, {270, 860}));
    EXPECT_EQ(clicked, std::vector<std::string>{"Below"});
}

TEST_F(ScrollTest, AWheelOverTheListScrollsItAndAWheelElsewhereDoesNot) {
    pointer.wheel(list, {270, 860}, -2);
    EXPECT_EQ(scroll->scrollOffset().y, 0);
    pointer.wheel(list, {270, 100}, -2);
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, 2 * scroll->wheelStep);
    pointer.wheel(list, {270, 100}, 5);
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, 0);
}

TEST_F(ScrollTest, AListThatFitsItsFrameDoesNotMove) {
    for (int i = 3; i < 20; ++i) content->findChild("Entry" + std::to_string(i))->setActive(false);
    frame();
    dragFrames({270, 250}, {270, 50}, 4);
    pointer.release(list, {270, 50});
    EXPECT_EQ(scroll->maxOffset().y, 0);
    EXPECT_EQ(scroll->scrollOffset().y, 0);
}

}  // namespace
}  // namespace hm
