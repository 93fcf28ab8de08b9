/*
 * Fake screens and a temporary art folder are used to check how cameras and interface fit a screen
 * and how sprites arrive by address. The screen tests set a size, safe area and orientation on the
 * test engine, step a frame and read the viewport, the anchors or the canvas height. The sprite
 * tests build a scene, step it frame by frame and compare the renderer's sprite with the loader's
 * count of held sprites. In both, results appear only as frames pass, so where t.frame() stands is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include "glue/FlowAddressSprite.h"
#include "glue/LoadSpriteForAddressble.h"
#include "glue/MultiDeviceAspect.h"
#include "glue/SafeAreaPadding.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Canvas.h"
#include "platform/graphs/flow/Flowchart.h"
#include "support/ArtFolder.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

TEST(MultiDeviceAspectTest, ViewportShowsANineBySixteenPictureOnEveryScreenAndFollowsATurn) {
    struct Case {
        int w, h;
        float x, width;
    };
    // The width is 9/16 divided by the screen's own width over height, and x centres it. For
    // 1536x2048 that is 0.5625 / 0.75 = 0.75, with x = (1 - 0.75) / 2 = 0.125. On screens narrower
    // than 9:16 the width passes 1 and x turns negative, so the sides reach past the screen.
    const Case cases[] = {
        {1080, 1920, 0, 1},
        {1536, 2048, 0.125f, 0.75f},
        {1080, 2340, -0.109375f, 1.21875f},
        {1440, 3200, -0.125f, 1.25f},
    };
    for (auto& c : cases) {
        test::TestEngine t;
        t.engine.setScreen({c.w, c.h, {0, 0, float(c.w), float(c.h)}, c.w, c.h});
        Camera* camera = nullptr;
        t.engine.buildScene("s", [&](Scene& s) {
            GameObject& o = s.createObject("Camera");
            camera = &o.addComponent<Camera>();
            o.addComponent<MultiDeviceAspect>();
        });
        t.frame();
        EXPECT_NEAR(camera->viewport.x, c.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(camera->viewport.width, c.width, 1e-5) << c.w << "x" << c.h;
        // Only the horizontal side is ever fitted; the viewport keeps the full height.
        EXPECT_EQ(camera->viewport.y, 0);
        EXPECT_EQ(camera->viewport.height, 1);
        // Turned: fitted again on the next frame, as a start on the turned screen fits it, to the
        // landscape column (27:40) whose interface is laid out 5/6 as tall.
        t.engine.setScreen({c.h, c.w, {0, 0, float(c.h), float(c.w)}, c.h, c.w});
        t.frame();
        // 0.675 is 27/40, which is 9/16 made wider by 6/5. For 1080x1920 turned, the screen is
        // 1920/1080 wide for its height, so the width is 0.675 * 1080 / 1920 = 0.3797, centred at
        // about 0.3102.
        const float turned = 0.675f / (float(c.h) / float(c.w));
        EXPECT_NEAR(camera->viewport.width, turned, 1e-5) << c.h << "x" << c.w;
        EXPECT_NEAR(camera->viewport.x, (1 - turned) / 2, 1e-5) << c.h << "x" << c.w;
        // And back.
        t.engine.setScreen({c.w, c.h, {0, 0, float(c.w), float(c.h)}, c.w, c.h});
        t.frame();
        // Getting the first width back shows that the fit is worked out from the screen and not
        // from the previous viewport.
        EXPECT_NEAR(camera->viewport.width, c.width, 1e-5);
    }
}

struct SafeAreaTest : ::testing::Test {
    test::TestEngine t;
    GameObject* element = nullptr;
    SafeAreaTest() {
        t.engine.buildScene("s", [&](Scene& s) {
            element = &s.createObject("Safe");
            element->transform().isRect = true;
            // A size other than zero, so that the reset done by a fit can be seen. No frame runs
            // here, so a test can set its screen before the first fit.
            element->transform().sizeDelta = {30, 40};
            element->addComponent<SafeAreaPadding>();
        });
    }
    void screen(int w, int h, Rect safe, DeviceOrientation o) { t.engine.setScreen({w, h, safe, w, h, o}); }
    Transform& rect() { return element->transform(); }
};

TEST_F(SafeAreaTest, FitsTheSafeAreaAndRefitsOnceWhenTheDeviceTurns) {
    // A portrait phone with a notch at the top and a home bar at the bottom.
    screen(1125, 2436, {0, 102, 1125, 2202}, DeviceOrientation::Portrait);
    t.frame();
    EXPECT_EQ(rect().sizeDelta, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(rect().anchorMin.x, 0);
    // Anchors are the safe rectangle's edges as fractions of the screen, with y counted from the
    // bottom: the home bar takes 102 of 2436.
    EXPECT_FLOAT_EQ(rect().anchorMin.y, 102.0f / 2436);
    EXPECT_FLOAT_EQ(rect().anchorMax.x, 1);
    // The upper edge is 102 + 2202 = 2304, which leaves 132 for the notch.
    EXPECT_FLOAT_EQ(rect().anchorMax.y, 2304.0f / 2436);

    // While the orientation stays, nothing is touched, even if something else moved the element.
    rect().sizeDelta = {5, 5};
    t.frame();
    EXPECT_EQ(rect().sizeDelta, (Vector2{5, 5}));

    // Turned to landscape left: fitted again on the next frame, once.
    screen(2436, 1125, {132, 63, 2172, 1062}, DeviceOrientation::LandscapeLeft);
    t.frame();
    EXPECT_EQ(rect().sizeDelta, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(rect().anchorMin.x, 132.0f / 2436);
    // The right edge is 132 + 2172 = 2304 of 2436.
    EXPECT_FLOAT_EQ(rect().anchorMax.x, 2304.0f / 2436);
    EXPECT_FLOAT_EQ(rect().anchorMin.y, 63.0f / 1125);
    // The size {5, 5} is a marker: a fit would set it back to zero, so finding it after a frame
    // proves that none took place.
    rect().sizeDelta = {5, 5};
    t.frame();
    EXPECT_EQ(rect().sizeDelta, (Vector2{5, 5}));

    // Laid flat: a change of its own, fitted once.
    screen(2436, 1125, {132, 63, 2172, 1062}, DeviceOrientation::FaceUp);
    t.frame();
    EXPECT_EQ(rect().sizeDelta, (Vector2{0, 0}));
}

TEST_F(SafeAreaTest, AnUndeterminedOrientationRefitsEveryFrame) {
    screen(1080, 1920, {0, 0, 1080, 1920}, DeviceOrientation::Unknown);
    for (int i = 0; i < 3; ++i) {
        // Spoiled anew before each frame, so each pass proves a fit of its own.
        rect().sizeDelta = {5, 5};
        t.frame();
        EXPECT_EQ(rect().sizeDelta, (Vector2{0, 0})) << "frame " << i;
        // Unknown is still what is remembered after a fit, and yet the next frame fits again.
        EXPECT_EQ(element->getComponent<SafeAreaPadding>()->lastOrientation(), DeviceOrientation::Unknown);
    }
}

struct AddressedSpriteTest : ::testing::Test {
    test::TestEngine t;
    test::ArtFolder art;
    // Declared after `t` and `art` because members are initialised in that order and the loader
    // takes the folder's root and the log.
    SpriteAddressLoader loader{art.root, t.log};
    AddressedSpriteTest() {
        t.engine.provide<SpriteAddressLoader>(&loader);
        art.addPicture("creatures/12.png", 128, 128);
        // The file exists but its bytes are no picture, which sets this failure apart from an
        // address with no file.
        art.addFile("broken.png", "not a picture");
    }
    GameObject& spriteObject(Scene& s, const std::string& name, const std::string& address) {
        GameObject& o = s.createObject(name);
        // The placeholder lets a test tell a renderer left alone from one that was cleared or
        // given its sprite.
        o.addComponent<SpriteRenderer>().sprite = Sprite{"placeholder.png"};
        o.addComponent<LoadSpriteForAddressble>().assetReference = {address};
        return o;
    }
    // Counts the matching errors instead of just finding one, so that tests can require a message
    // to appear exactly once.
    int errors(const std::string& text) {
        int n = 0;
        for (auto& e : t.logged.entries())
            if (e.level == LogLevel::Error && e.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

// On a canvas the interface is laid out 5/6 as tall while the screen is landscape, and as authored again
// once it turns back.
TEST_F(SafeAreaTest, ACanvasIsLaidOutShorterWhileTheScreenIsLandscape) {
    Canvas& canvas = element->addComponent<Canvas>();
    // In landscape 1200 * 5 / 6 = 1000.
    canvas.referenceHeight = 1200;
    screen(1280, 720, {0, 0, 1280, 720}, DeviceOrientation::LandscapeLeft);
    t.frame();
    EXPECT_FLOAT_EQ(canvas.referenceHeight, 1000);
    screen(720, 1280, {0, 0, 720, 1280}, DeviceOrientation::Portrait);
    t.frame();
    EXPECT_FLOAT_EQ(canvas.referenceHeight, 1200);
    screen(1280, 720, {0, 0, 1280, 720}, DeviceOrientation::LandscapeRight);
    t.frame();
    // It is 1000 again, not 1000 * 5 / 6, so the shortening does not pile up from turn to turn.
    EXPECT_FLOAT_EQ(canvas.referenceHeight, 1000);
}

TEST_F(AddressedSpriteTest, ASpriteArrivesInALaterFrameAndIsReleasedWithItsObject) {
    GameObject* o = nullptr;
    t.engine.buildScene("s", [&](Scene& s) { o = &spriteObject(s, "Icon", "creatures/12.png"); });
    auto* renderer = o->getComponent<SpriteRenderer>();
    t.frame();
    EXPECT_EQ(renderer->sprite.address, "placeholder.png") << "not in the frame it was asked for";
    t.frame();
    EXPECT_EQ(renderer->sprite.address, "creatures/12.png");
    EXPECT_EQ(loader.heldCount("creatures/12.png"), 1);
    // The hold ends with the object; the count is read after the next frame, once the destruction
    // has gone through.
    t.engine.destroy(*o);
    t.frame();
    EXPECT_EQ(loader.heldCount("creatures/12.png"), 0);
}

TEST_F(AddressedSpriteTest, ASpriteThatNeverArrivesClearsTheRendererAndReleasesNothing) {
    GameObject *missing = nullptr, *early = nullptr, *escape = nullptr, *broken = nullptr;
    // Four ways for a sprite not to arrive: no such file, an object destroyed too soon, an address
    // outside the folder and a file that cannot be read as a picture.
    t.engine.buildScene("s", [&](Scene& s) {
        missing = &spriteObject(s, "Missing", "creatures/99.png");
        early = &spriteObject(s, "Early", "creatures/12.png");
        escape = &spriteObject(s, "Escape", "../../etc/passwd");
        broken = &spriteObject(s, "Broken", "broken.png");
    });
    t.frame();
    // Destroyed before its load finishes: nothing was held, nothing is released.
    t.engine.destroy(*early);
    t.frame();
    // Just one of the four, the missing picture, gives this message, and it alone has its renderer
    // cleared.
    EXPECT_EQ(errors("リファレンスがないよ"), 1);
    EXPECT_TRUE(missing->getComponent<SpriteRenderer>()->sprite.empty());
    // An address that leaves the art folder, or a file that is no picture, is an error of the load:
    // the renderer is left as it was.
    EXPECT_EQ(escape->getComponent<SpriteRenderer>()->sprite.address, "placeholder.png");
    EXPECT_EQ(errors("not a path inside the art folder"), 1);
    EXPECT_EQ(broken->getComponent<SpriteRenderer>()->sprite.address, "placeholder.png");
    EXPECT_EQ(errors("is not a PNG file"), 1);
    // Further frames show that the failed load is not tried and reported again.
    for (int i = 0; i < 3; ++i) t.frame();
    EXPECT_EQ(errors("リファレンスがないよ"), 1) << "logged once";
    t.engine.destroy(*missing);
    t.frame();
    EXPECT_EQ(loader.heldCount("creatures/12.png"), 0);
    EXPECT_EQ(t.logged.count(LogLevel::Warning), 0) << "no release of a sprite that was never held";
}

TEST_F(AddressedSpriteTest, FlowchartSetsWhateverHasArrivedAndNeverWaits) {
    SpriteRenderer* target = nullptr;
    Flowchart* flow = nullptr;
    // Counts the block's completion callback, which shows whether the flowchart waited for the
    // sprite.
    int after = 0;
    t.engine.buildScene("s", [&](Scene& s) {
        GameObject& icon = s.createObject("Icon");
        target = &icon.addComponent<SpriteRenderer>();
        target->sprite = Sprite{"placeholder.png"};
        GameObject& f = s.createObject("Flow");
        auto& cmd = f.addComponent<FlowAddressSprite>();
        cmd.spriteRenderer = target;
        cmd.assetReference = {"creatures/12.png"};
        flow = &f.addComponent<Flowchart>();
        Block block;
        block.name = "Show";
        block.commands.push_back(Ref<Command>(&cmd));
        flow->blocks.push_back(block);
    });
    t.frame();
    // Run in the frame the flowchart started: the sprite has not arrived, so none is set, and the
    // flowchart goes straight on.
    ASSERT_TRUE(flow->executeBlock("Show", [&] { ++after; }));
    // Empty, not the placeholder: running the command too early clears the renderer instead of
    // leaving it alone.
    EXPECT_TRUE(target->sprite.empty());
    EXPECT_EQ(after, 1);
    t.frame();
    // By now a frame has passed and the load has finished, so the same command finds its sprite.
    flow->executeBlock("Show");
    EXPECT_EQ(target->sprite.address, "creatures/12.png");
    EXPECT_EQ(loader.heldCount("creatures/12.png"), 1);
    // Only the object with the command is destroyed. Unlike LoadSpriteForAddressble, whose hold
    // drops to 0 with its object, this command leaves its sprite held.
    t.engine.destroy(*target->gameObject().scene()->findRoot("Flow"));
    t.frame();
    EXPECT_EQ(loader.heldCount("creatures/12.png"), 1) << "the command never releases";
}

}  // namespace
}  // namespace hm
