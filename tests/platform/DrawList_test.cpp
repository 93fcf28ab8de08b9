/*
 * Builds small scenes, has DrawListBuilder turn them into a DrawList and checks the rectangles,
 * order, colours, picture parts and text lines in it. The scene tests run in the same order:
 * buildScene, one frame, then build, and a change made to a component afterwards shows in the next
 * list built. Taps are given to PointerInput together with a list, so they are resolved against
 * what that list drew rather than against the scene as it is now. The canvas scale and list
 * comparison tests need no scene and call the type under test directly.
 */
#include "platform/draw/DrawList.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Button.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Canvas.h"
#include "platform/input/EventSystem.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/input/Slider.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteRenderer.h"
#include "support/ArtFolder.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// The order of the members matters: sprites is made from art and t, and builder from sprites and
// measurer, so each must be declared after what it is given.
struct DrawListTest : ::testing::Test {
    test::TestEngine t;
    test::ArtFolder art;
    SpriteAddressLoader sprites{art.root, t.log};
    EstimatingTextMeasurer measurer;
    DrawListBuilder builder{&sprites, measurer};

    // Anchors and pivot are fractions with y pointing up, while pos and size are in reference
    // pixels. The pivot of the new object is put at pos from its anchor, and size is added to the
    // span between the anchors, so anchors that coincide make size the plain width and height.
    GameObject& uiChild(Scene& s, GameObject& parent, const std::string& name, Vector2 aMin, Vector2 aMax,
                        Vector2 pos, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject& o = s.createObject(name, &parent);
        auto& tr = o.transform();
        tr.isRect = true;
        tr.anchorMin = aMin;
        tr.anchorMax = aMax;
        tr.anchoredPosition = pos;
        tr.sizeDelta = size;
        tr.pivot = pivot;
        return o;
    }
};

TEST_F(DrawListTest, AnchorsLayOutInReferencePixelsScaledToTheScreen) {
    // A 1080 × 1920 screen is twice the 540 × 960 design.
    t.engine.setScreen({1080, 1920, {0, 0, 1080, 1920}, 1080, 1920});
    t.engine.buildScene("ui", [&](Scene& s) {
        GameObject& root = s.createObject("Canvas");
        root.addComponent<Canvas>();
        struct Case {
            const char* name;
            Vector2 aMin, aMax, pos, size, pivot;
        };
        // Stretch spans the whole 540 × 960 and takes 40 off each way: 500 × 920, which is 1000 ×
        // 1840 on the screen with 40 left at each side. BottomBar has its centre 30 above the
        // lower edge and is 60 high, so it rests on that edge: 120 screen pixels from y 1800 down
        // to 1920.
        const Case cases[] = {
            {"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}},
            {"TopLeft", {0, 1}, {0, 1}, {10, -20}, {100, 50}, {0, 1}},
            {"Stretch", {0, 0}, {1, 1}, {0, 0}, {-40, -40}, {0.5f, 0.5f}},
            {"BottomBar", {0, 0}, {1, 0}, {0, 30}, {0, 60}, {0.5f, 0.5f}},
        };
        for (auto& c : cases) uiChild(s, root, c.name, c.aMin, c.aMax, c.pos, c.size, c.pivot).addComponent<Image>();
        // A child of a stretched parent lays out in the parent's rectangle.
        GameObject* stretch = root.findChild("Stretch");
        // Anchor and pivot are both the lower right corner, so it ends where Stretch ends, at
        // 1040, 1880 on the screen. Being 40 × 40 there, it starts at 1000, 1840. Laid out in the
        // canvas instead, it would start at 1040, 1880.
        uiChild(s, *stretch, "Corner", {1, 0}, {1, 0}, {0, 0}, {20, 20}, {1, 0}).addComponent<Image>();
    });
    t.frame();
    DrawList list = builder.build(t.engine);
    struct Want {
        const char* path;
        Rect rect;  // screen pixels, y down
    };
    const Want wants[] = {
        {"/Canvas/Centre", {440, 910, 200, 100}},
        {"/Canvas/TopLeft", {20, 40, 200, 100}},
        {"/Canvas/Stretch", {40, 40, 1000, 1840}},
        {"/Canvas/BottomBar", {0, 1800, 1080, 120}},
        {"/Canvas/Stretch/Corner", {1000, 1840, 40, 40}},
    };
    for (auto& w : wants) {
        auto items = list.itemsOf(w.path);
        ASSERT_EQ(items.size(), 1u) << w.path;
        EXPECT_NEAR(items[0]->rect.x, w.rect.x, 0.01) << w.path;
        EXPECT_NEAR(items[0]->rect.y, w.rect.y, 0.01) << w.path;
        EXPECT_NEAR(items[0]->rect.width, w.rect.width, 0.01) << w.path;
        EXPECT_NEAR(items[0]->rect.height, w.rect.height, 0.01) << w.path;
    }
}

TEST_F(DrawListTest, CameraCanvasFollowsALetterboxedViewport) {
    // A wide window: the camera shows a centred 9:16 strip, and the interface sits in it.
    t.engine.setScreen({1600, 900, {0, 0, 1600, 900}, 1600, 900, DeviceOrientation::LandscapeLeft});
    t.engine.buildScene("s", [&](Scene& s) {
        auto& cam = s.createObject("Camera").addComponent<Camera>();
        // The strip's width as a share of the window: 0.5625 / 1.7778 = 0.3164, and 0.3164 of 1600
        // is 506.25 pixels, nine sixteenths of the height of 900. Half of what is left over goes
        // on each side.
        const float w = 0.5625f / (1600.0f / 900.0f);
        cam.viewport = {(1 - w) / 2, 0, w, 1};
        GameObject& root = s.createObject("Canvas");
        root.addComponent<Canvas>();
        // Anchored to all four corners with no size added, so its rectangle is the canvas's own
        // and shows where the canvas was put.
        uiChild(s, root, "Full", {0, 0}, {1, 1}, {0, 0}, {0, 0}).addComponent<Image>();
    });
    t.frame();
    DrawList list = builder.build(t.engine);
    auto full = list.itemsOf("/Canvas/Full");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_NEAR(full[0]->rect.x, (1600 - 506.25) / 2, 0.05);
    EXPECT_NEAR(full[0]->rect.width, 506.25, 0.05);
    EXPECT_NEAR(full[0]->rect.height, 900, 0.05);
    // The camera's background fills just its strip; the bars stay the clear colour.
    auto bg = list.itemsOf("/Camera");
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_NEAR(bg[0]->rect.x, full[0]->rect.x, 0.05);
}

TEST_F(DrawListTest, SpritesGoThroughTheCameraInSortingOrderAndTapsReachTheTopmost) {
    art.addPicture("tree.png", 200, 400);
    art.addPicture("seed.png", 50, 50);
    GameObject *tree = nullptr, *seed = nullptr, *button = nullptr, *label = nullptr;
    int buttonClicks = 0;
    t.engine.buildScene("s", [&](Scene& s) {
        auto& cam = s.createObject("Camera").addComponent<Camera>();
        cam.orthographicSize = 4.8f;  // 960 pixels tall: one world unit is 100 pixels
        tree = &s.createObject("Tree");
        tree->addComponent<SpriteRenderer>().sprite = Sprite{"tree.png"};
        seed = &s.createObject("Seed");
        // Half a unit right and up is 50 pixels each way, so the seed's centre is at 320, 430 on
        // the screen. That is inside the tree, which makes the first tap below a real choice
        // between the two.
        seed->transform().localPosition = {0.5f, 0.5f, 0};
        auto& sr = seed->addComponent<SpriteRenderer>();
        sr.sprite = Sprite{"seed.png"};
        sr.sortingOrder = 2;
        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        button = &uiChild(s, canvas, "Button", {0, 0}, {0, 0}, {50, 50}, {100, 100});
        button->addComponent<Image>();
        button->addComponent<Button>().onClick.subscribe([&] { ++buttonClicks; });
        label = &uiChild(s, *button, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        label->addComponent<Label>().text = "OK";
        // The label covers the whole button and takes taps itself, so it is the topmost thing
        // under the finger. The tap must still come out as a click on the button.
        label->getComponent<Label>()->raycastTarget = true;
    });
    t.frame();
    std::vector<std::string> clicked;
    t.engine.clicked().subscribe([&](GameObject& o) { clicked.push_back(o.name()); });
    DrawList list = builder.build(t.engine);

    auto treeItems = list.itemsOf("/Tree");
    ASSERT_EQ(treeItems.size(), 1u);
    // The tree stands at the world's origin, the middle of the screen at 270, 480. Half of its 200
    // × 400 taken off gives 170, 280.
    EXPECT_NEAR(treeItems[0]->rect.x, 170, 0.01);
    EXPECT_NEAR(treeItems[0]->rect.y, 280, 0.01);
    EXPECT_NEAR(treeItems[0]->rect.width, 200, 0.01);
    EXPECT_NEAR(treeItems[0]->rect.height, 400, 0.01);
    // The seed (order 2) draws after the tree, and the button over both.
    auto indexOf = [&](const std::string& p) { return list.itemsOf(p)[0] - list.items.data(); };
    EXPECT_LT(indexOf("/Tree"), indexOf("/Seed"));
    EXPECT_LT(indexOf("/Seed"), indexOf("/Canvas/Button"));

    PointerInput pointer(t.engine);
    struct Tap {
        Vector2 at;
        const char* reaches;
    };
    const Tap taps[] = {
        {{320, 430}, "Seed"},    // seed over tree
        {{200, 600}, "Tree"},    // tree alone
        {{50, 910}, "Button"},   // the label on the button hands the tap to the button
        {{500, 100}, nullptr},   // empty sky
    };
    for (auto& tap : taps) {
        clicked.clear();
        pointer.tap(list, tap.at);
        if (tap.reaches) {
            ASSERT_EQ(clicked.size(), 1u) << tap.reaches;
            EXPECT_EQ(clicked[0], tap.reaches);
        } else {
            EXPECT_TRUE(clicked.empty());
        }
    }
    // Of the four taps one lands on the button, and the label above it must neither swallow that
    // click nor double it.
    EXPECT_EQ(buttonClicks, 1);

    // A press that slides off before release does not click; a press shows the pressed look.
    pointer.press(list, {50, 910});
    EXPECT_TRUE(button->getComponent<Button>()->pressed());
    const DrawList pressedList = builder.build(t.engine);
    EXPECT_EQ(pressedList.itemsOf("/Canvas/Button")[0]->color, button->getComponent<Button>()->pressedColor);
    // The release returns false because nothing was clicked, but it must still clear the pressed
    // state, or the button would keep its pressed look.
    EXPECT_FALSE(pointer.release(list, {500, 100}));
    EXPECT_FALSE(button->getComponent<Button>()->pressed());

    // With the input-event system off, nothing is reached.
    auto& events = seed->addComponent<EventSystem>();
    // The same tap on the same list reached the seed above, so the switch alone accounts for the
    // false here, and turning it on again brings the tap back.
    events.setInputEnabled(false);
    clicked.clear();
    EXPECT_FALSE(pointer.tap(list, {320, 430}));
    EXPECT_TRUE(clicked.empty());
    events.setInputEnabled(true);
    EXPECT_TRUE(pointer.tap(list, {320, 430}));
}

TEST_F(DrawListTest, ButtonLooksSliderFillAndMissingSprites) {
    art.addPicture("ui/bar.png", 10, 10);
    Slider* slider = nullptr;
    Button* button = nullptr;
    t.engine.buildScene("s", [&](Scene& s) {
        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& bar = uiChild(s, canvas, "Bar", {0, 1}, {0, 1}, {0, 0}, {200, 20}, {0, 1});
        slider = &bar.addComponent<Slider>();
        GameObject& b = uiChild(s, canvas, "Go", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
        b.addComponent<Image>().sprite = Sprite{"ui/bar.png"};
        button = &b.addComponent<Button>();
        uiChild(s, canvas, "Ghost", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}).addComponent<Image>().sprite =
            Sprite{"ui/missing.png"};
    });
    t.frame();
    // Value before maximum, as the hit-point display sets them: 120 of 300 fills two fifths.
    slider->setValue(120);
    slider->setMaxValue(300);
    auto list = builder.build(t.engine);
    auto bar = list.itemsOf("/Canvas/Bar");
    // The slider draws two items under one path: the bar at index 0 and the filled part over it at
    // index 1.
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_NEAR(bar[1]->rect.width, 80, 0.01);
    EXPECT_EQ(slider->value, 120);
    // The limit is applied to what is drawn: 500 of 300 would be 333 pixels wide, but the fill
    // stops at the bar's 200.
    slider->setValue(500);
    const DrawList full = builder.build(t.engine);
    EXPECT_NEAR(full.itemsOf("/Canvas/Bar")[1]->rect.width, 200, 0.01);

    button->interactable = false;
    const DrawList disabled = builder.build(t.engine);
    auto go = disabled.itemsOf("/Canvas/Go");
    ASSERT_EQ(go.size(), 1u);
    EXPECT_EQ(go[0]->color, button->disabledColor);

    // The missing picture draws nothing and is reported once however often it is drawn.
    EXPECT_TRUE(builder.build(t.engine).itemsOf("/Canvas/Ghost").empty());
    // The list has been built four times by now, each time with Ghost in the scene, so a report
    // made on each build would count four.
    int reports = 0;
    for (auto& e : t.logged.entries())
        if (e.text.find("ui/missing.png") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST_F(DrawListTest, LabelsWrapInTheirRectangleAndAlign) {
    Label* label = nullptr;
    t.engine.buildScene("s", [&](Scene& s) {
        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& o = uiChild(s, canvas, "Text", {0, 1}, {0, 1}, {0, 0}, {130, 200}, {0, 1});
        label = &o.addComponent<Label>();
        label->fontSize = 20;
        label->text = "one two three four";
        label->alignment = TextAnchor::UpperCenter;
    });
    t.frame();
    const DrawList list = builder.build(t.engine);
    auto items = list.itemsOf("/Canvas/Text");
    ASSERT_EQ(items.size(), 1u);
    const TextBlock& block = *items[0]->text;
    // 11 pixels a letter at size 20: "one two " fits in 130, "one two three " does not.
    ASSERT_EQ(block.lines.size(), 2u);
    // The space at the break stays in the line's text, so the two lines put together give back the
    // whole label. It is left out only when the line is centred: 7 letters of 11 make 77, and (130
    // - 77) / 2 is 26.5.
    EXPECT_EQ(block.lines[0].text(), "one two ");
    EXPECT_EQ(block.lines[1].text(), "three four");
    // Centred without the space the line wrapped at.
    EXPECT_NEAR(block.lines[0].x, (130 - 7 * 11) / 2.0, 0.01);
    // The second line begins one line height down, 1.45 times the font size: 29 pixels at size 20.
    EXPECT_NEAR(block.lines[1].y, 20 * 1.45, 0.01);
}

TEST_F(DrawListTest, ASourceRectangleShowsPartOfThePictureAtThatPartsSize) {
    art.addPicture("strip.png", 400, 100);
    t.engine.buildScene("ui", [&](Scene& s) {
        GameObject& root = s.createObject("Canvas");
        root.addComponent<Canvas>();
        // A 100 × 100 part in a 400 × 200 box: the aspect kept is the part's, not the strip's.
        auto& kept = uiChild(s, root, "Kept", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}).addComponent<Image>();
        kept.sprite = Sprite{"strip.png"};
        // The source is in pixels of the picture, while the drawn uv is in fractions of it: 100 of
        // 400 across gives x 0.25 and width 0.25.
        kept.sprite.source = {100, 0, 100, 100};
        kept.preserveAspect = true;
        // A horizontal fill cuts the part, not the whole picture.
        auto& half = uiChild(s, root, "Half", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}).addComponent<Image>();
        half.sprite = Sprite{"strip.png"};
        half.sprite.source = {200, 0, 100, 100};
        half.fillMethod = FillMethod::Horizontal;
        half.fillAmount = 0.5f;
    });
    t.frame();
    DrawList list = builder.build(t.engine);
    auto kept = list.itemsOf("/Canvas/Kept");
    ASSERT_EQ(kept.size(), 1u);
    // A square part fits a 400 × 200 box as 200 × 200. Had the strip's own 4 to 1 shape been kept,
    // it would be 400 × 100.
    EXPECT_NEAR(kept[0]->rect.width, kept[0]->rect.height, 0.01);
    EXPECT_NEAR(kept[0]->uv.x, 0.25, 1e-6);
    EXPECT_NEAR(kept[0]->uv.width, 0.25, 1e-6);
    auto half = list.itemsOf("/Canvas/Half");
    ASSERT_EQ(half.size(), 1u);
    EXPECT_NEAR(half[0]->uv.x, 0.5, 1e-6);
    // The part is a quarter of the strip, and half of that is 0.125. Halving the whole picture
    // would give 0.5. The left edge stays at 200 / 400, since the fill starts there.
    EXPECT_NEAR(half[0]->uv.width, 0.125, 1e-6);
    EXPECT_NEAR(half[0]->uv.height, 1, 1e-6);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(CanvasScaleTest, ExpandKeepsTheWholeReferenceRectangleOnEveryShape) {
    struct Case {
        float w, h;
        float scale;  // screen pixels per reference pixel
    };
    // The smaller of width / 540 and height / 960 wins. 1080 × 2340 gives 2 and 2.44, so 2; 1280 ×
    // 720 gives 2.37 and 0.75, so 0.75. The larger one would push part of the design off the
    // screen.
    const Case cases[] = {
        {540, 960, 1}, {1080, 2340, 2}, {1536, 2048, 2048.0f / 960}, {1280, 720, 0.75f}, {1080, 2520, 2},
    };
    Canvas c;
    c.screenMatchMode = ScreenMatchMode::Expand;
    for (auto& k : cases) {
        const float s = c.scaleFactor(k.w, k.h);
        EXPECT_NEAR(s, k.scale, 1e-4) << k.w << "x" << k.h;
        // The screen divided by the scale is the canvas's size in reference pixels: 1080 × 2340
        // becomes 540 × 1170. One side matches the design and the other may be longer, with a
        // little room for float rounding.
        EXPECT_GE(k.w / s, 540 - 1e-3);
        EXPECT_GE(k.h / s, 960 - 1e-3);
    }
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST_F(DrawListTest, PicturesStandingByHeightPutTheLowerOneInFrontAndItTakesTheTap) {
    art.addPicture("seed.png", 100, 100);
    // Made in this order, from the lowest to the highest: the order of making must not decide.
    struct Seed {
        const char* name;
        float y;
        bool byHeight;
    };
    // Flat stands lowest and is made last, so it would come out in front if its own height or the
    // order of making counted. Taken as height 0, it falls between Middle at 0.1 and Low at -0.3.
    const Seed seeds[] = {{"Low", -0.3f, true}, {"Middle", 0.1f, true}, {"High", 0.3f, true}, {"Flat", -0.6f, false}};
    t.engine.buildScene("s", [&](Scene& s) {
        s.createObject("Camera").addComponent<Camera>().orthographicSize = 4.8f;
        for (auto& k : seeds) {
            GameObject& o = s.createObject(k.name);
            o.transform().localPosition = {0, k.y, 0};
            auto& r = o.addComponent<SpriteRenderer>();
            r.sprite = Sprite{"seed.png"};
            r.depthByHeight = k.byHeight;
        }
    });
    t.frame();
    DrawList list = builder.build(t.engine);
    std::vector<std::string> order;
    // The camera puts its background in the list as well, so the order is gathered from sprite
    // items alone.
    for (auto& item : list.items)
        if (item.kind == DrawItem::Kind::Sprite) order.push_back(item.path);
    // The one that does not stand by its height is drawn as if it stood at height 0.
    EXPECT_EQ(order, (std::vector<std::string>{"/High", "/Middle", "/Flat", "/Low"}));
    // Where High, Middle and Low overlap, Low is in front; where only High and Middle do, Middle is.
    std::vector<std::string> clicked;
    t.engine.clicked().subscribe([&](GameObject& o) { clicked.push_back(o.name()); });
    PointerInput pointer(t.engine);
    const float cx = 270, cy = 480;  // the world's origin on the 540 × 960 screen
    // At 100 pixels a unit, Low covers y 460 to 560, Middle 420 to 520 and High 400 to 500, while
    // Flat begins at 490. So 480 is under the first three, and 50 pixels higher, at 430, just
    // Middle and High are left.
    EXPECT_TRUE(pointer.tap(list, {cx, cy}));
    EXPECT_TRUE(pointer.tap(list, {cx, cy - 50}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Low", "Middle"}));
}

// A frame is drawn again only when it would look different: who made an item, the tap areas and the
// clip of an unclipped item do not count; anything that changes a pixel does, a text by what it says.
TEST(DrawListSameTest, ListsDrawTheSameExactlyWhenEveryItemLooksTheSame) {
    // Each call makes a new block, so two texts with the same words never share a pointer. A
    // comparison by pointer would fail the case with the same words in another block.
    auto text = [](const char* words) {
        auto block = std::make_shared<TextBlock>();
        block->lines.push_back({{{words, {}, 0, 40}}, 10, 20, 40, 30});
        return block;
    };
    DrawList base;
    base.width = 540, base.height = 960;
    DrawItem picture;
    picture.kind = DrawItem::Kind::Sprite;
    picture.sprite = "wood/wood1.png";
    picture.rect = {10, 20, 100, 120};
    picture.path = "/Tree";
    DrawItem words;
    words.kind = DrawItem::Kind::Text;
    words.text = text("Lv 3");
    base.items = {picture, words};
    struct Case {
        const char* change;
        std::function<void(DrawList&)> make;
        bool same;
    };
    // Colours are compared as finely as a screen with 255 steps a channel shows them: an alpha of
    // 0.993 is 1.8 steps below 1 and counts, while 0.999 is a quarter of a step below and does
    // not.
    const Case cases[] = {
        {"nothing", [](DrawList&) {}, true},
        {"the maker's path", [](DrawList& l) { l.items[0].path = "/Other"; }, true},
        {"a tap area", [](DrawList& l) { l.hitAreas.push_back({{0, 0, 5, 5}, {}}); }, true},
        {"an unclipped item's clip", [](DrawList& l) { l.items[0].clip = {1, 2, 3, 4}; }, true},
        {"the same words in another block", [&](DrawList& l) { l.items[1].text = text("Lv 3"); }, true},
        {"other words", [&](DrawList& l) { l.items[1].text = text("Lv 4"); }, false},
        {"a fade", [](DrawList& l) { l.items[0].color.a = 0.993f; }, false},
        {"a fade the screen cannot show", [](DrawList& l) { l.items[0].color.a = 0.999f; }, true},
        {"a move", [](DrawList& l) { l.items[0].rect.x += 1; }, false},
        {"a turn", [](DrawList& l) { l.items[0].rotation = 5; }, false},
        {"a flip", [](DrawList& l) { l.items[0].flipX = true; }, false},
        {"another picture", [](DrawList& l) { l.items[0].sprite = "wood/wood2.png"; }, false},
        {"part of the picture", [](DrawList& l) { l.items[0].uv.width = 0.5f; }, false},
        {"a clip", [](DrawList& l) { l.items[0].clipped = true; }, false},
        {"the order", [](DrawList& l) { std::swap(l.items[0], l.items[1]); }, false},
        {"one item more", [](DrawList& l) { l.items.push_back(l.items[0]); }, false},
        {"the background", [](DrawList& l) { l.clearColor = Color::white(); }, false},
        {"the screen's size", [](DrawList& l) { l.height = 961; }, false},
    };
    for (const Case& c : cases) {
        // The copy shares its text block with base, because an item holds the block by shared
        // pointer. A case must therefore put in a new block, as those above do; editing the words
        // in place would change base too, and the two would still be equal.
        DrawList other = base;
        c.make(other);
        EXPECT_EQ(other.drawsTheSameAs(base), c.same) << c.change;
        // Asked both ways round, since the answer must not depend on which list is the longer one
        // or which of the two has the clip.
        EXPECT_EQ(base.drawsTheSameAs(other), c.same) << c.change;
    }
}

}  // namespace
}  // namespace hm
