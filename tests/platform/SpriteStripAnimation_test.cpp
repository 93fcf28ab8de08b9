/*
 * Steps the engine's clock by hand and checks which part of an eight-frame strip is shown. Each
 * test calls build() to make one object with a renderer and an animation, then advances time with
 * t.frame(). The animation's result is read back from the source rectangle of the renderer's
 * sprite, and the last test follows it into the draw list and hit testing. The loader is provided
 * to the engine in the constructor, before any scene is built.
 */
#include "platform/draw/SpriteStripAnimation.h"

#include <gtest/gtest.h>

#include "platform/draw/Camera.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/TextMeasurer.h"
#include "support/ArtFolder.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

struct SpriteStripAnimationTest : ::testing::Test {
    test::TestEngine t;
    test::ArtFolder art;
    // Declared after `t` and `art` because it is built from the log of the one and the root of the
    // other.
    SpriteAddressLoader sprites{art.root, t.log};
    // Null until build() has run; source() dereferences it, so build() comes first.
    GameObject* seed = nullptr;

    SpriteStripAnimationTest() {
        // Eight frames of 768 / 8 = 96 pixels, so frame n starts at x = 96 n.
        art.addPicture("strip.png", 768, 96);
        t.engine.provide<SpriteAddressLoader>(&sprites);
    }
    SpriteStripAnimation& build(bool loop) {
        SpriteStripAnimation* anim = nullptr;
        t.engine.buildScene("s", [&](Scene& s) {
            seed = &s.createObject("Seed");
            seed->addComponent<SpriteRenderer>().sprite = Sprite{"strip.png"};
            anim = &seed->addComponent<SpriteStripAnimation>();
            anim->frameCount = 8;
            anim->framesPerSecond = 10;
            anim->loop = loop;
        });
        return *anim;
    }
    Rect source() const { return seed->getComponent<SpriteRenderer>()->sprite.source; }
};

TEST_F(SpriteStripAnimationTest, FramesAdvanceWithScaledTime) {
    auto& anim = build(true);
    t.frame(0.01);
    EXPECT_EQ(anim.frame(), 0);
    EXPECT_EQ(source(), (Rect{0, 0, 96, 96}));
    t.frame(0.25);  // 0.26 s at 10 frames a second
    EXPECT_EQ(anim.frame(), 2);
    EXPECT_EQ(source(), (Rect{192, 0, 96, 96}));
    // At half speed a tenth of a real second is half a frame.
    t.engine.setTimeScale(0.5f);
    t.frame(0.1);
    EXPECT_EQ(anim.frame(), 3);
    t.engine.setTimeScale(1);
    t.frame(0.5);  // 0.81 s: frame 8 wraps to the first
    EXPECT_EQ(anim.frame(), 0);
    EXPECT_EQ(source(), (Rect{0, 0, 96, 96}));
    EXPECT_FALSE(anim.finished());
}

TEST_F(SpriteStripAnimationTest, AStoppedTimeScaleStopsIt) {
    auto& anim = build(true);
    // The middle of frame 3, which lasts from 0.3 to 0.4 s: rounding cannot tip it over an edge,
    // and the 0.1 s added later lands in the middle of frame 4.
    t.frame(0.35);
    ASSERT_EQ(anim.frame(), 3);
    t.engine.setTimeScale(0);
    for (int i = 0; i < 100; ++i) t.frame(0.1);
    EXPECT_EQ(anim.frame(), 3);
    EXPECT_EQ(source(), (Rect{288, 0, 96, 96}));
    t.engine.setTimeScale(1);
    t.frame(0.1);
    EXPECT_EQ(anim.frame(), 4);
}

TEST_F(SpriteStripAnimationTest, OnceHoldsTheLastFrameAndFinishes) {
    auto& anim = build(false);
    t.frame(0.75);
    EXPECT_EQ(anim.frame(), 7);
    EXPECT_FALSE(anim.finished());
    t.frame(0.1);  // the last frame has had its tenth of a second
    EXPECT_TRUE(anim.finished());
    for (int i = 0; i < 20; ++i) t.frame(0.5);
    EXPECT_EQ(anim.frame(), 7);
    EXPECT_EQ(source(), (Rect{672, 0, 96, 96}));
    EXPECT_TRUE(anim.finished());
    // The first frame's rectangle is back at once, with no engine frame in between.
    anim.restart();
    EXPECT_FALSE(anim.finished());
    EXPECT_EQ(source(), (Rect{0, 0, 96, 96}));
}

TEST_F(SpriteStripAnimationTest, TheDrawListShowsOneFrameAtOneFrameSize) {
    build(true);
    t.engine.buildScene("cam", [&](Scene& s) {
        s.createObject("Camera").addComponent<Camera>().orthographicSize = 4.8f;  // 100 pixels a unit
    });
    t.frame(0.15);
    EstimatingTextMeasurer measurer;
    DrawListBuilder builder{&sprites, measurer};
    DrawList list = builder.build(t.engine);
    auto items = list.itemsOf("/Seed");
    ASSERT_EQ(items.size(), 1u);
    // Frame 1 of 8, drawn (and tapped) at 96 × 96, not the strip's 768 × 96.
    EXPECT_NEAR(items[0]->rect.width, 96, 0.01);
    EXPECT_NEAR(items[0]->rect.height, 96, 0.01);
    EXPECT_NEAR(items[0]->uv.x, 0.125, 1e-6);
    EXPECT_NEAR(items[0]->uv.width, 0.125, 1e-6);
    EXPECT_NEAR(items[0]->uv.height, 1, 1e-6);
    // 90 pixels in is still inside the 96-pixel frame. 100 is just outside it, yet would hit if
    // the whole strip's width took taps.
    EXPECT_EQ(list.hitTest({items[0]->rect.x + 90, items[0]->rect.y + 48}), seed);
    EXPECT_EQ(list.hitTest({items[0]->rect.x + 100, items[0]->rect.y + 48}), nullptr);
}

}  // namespace
}  // namespace hm
