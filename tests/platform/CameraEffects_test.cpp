#include "platform/services/LocalCameraEffects.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/Camera.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Image.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteHologram.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/TextMeasurer.h"
#include "support/ArtFolder.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

struct LocalCameraEffectsTest : ::testing::Test {
    test::TestEngine t;
    LocalCameraEffects fx{t.engine};
    // Frames of a tenth of a second until the engine's time has moved on by `seconds`.
    void wait(double seconds) {
        for (int i = 0, n = int(seconds * 10 + 0.5); i < n; ++i) t.frame(0.1);
    }
    float level(CameraEffect e) const { return fx.level(e, t.engine.unscaledTime()); }
};

TEST_F(LocalCameraEffectsTest, TimedEffectsLastTheirTimeAndSwitchedOnesStayUntilFadedOut) {
    fx.play(CameraEffect::Glitch, 1.0f);
    fx.turnOn(CameraEffect::ThermalVision);
    EXPECT_EQ(level(CameraEffect::Glitch), 1);
    wait(0.5);
    EXPECT_EQ(level(CameraEffect::Glitch), 1);
    wait(0.6);
    EXPECT_EQ(level(CameraEffect::Glitch), 0);
    EXPECT_EQ(level(CameraEffect::ThermalVision), 1);

    fx.turnOff(CameraEffect::ThermalVision, 2.0f);
    wait(1.0);
    EXPECT_NEAR(level(CameraEffect::ThermalVision), 0.5f, 1e-4);
    // Asked to fade again half-way, it goes on from where it is.
    fx.turnOff(CameraEffect::ThermalVision, 2.0f);
    EXPECT_NEAR(level(CameraEffect::ThermalVision), 0.5f, 1e-4);
    wait(0.5);
    EXPECT_NEAR(level(CameraEffect::ThermalVision), 0.25f, 1e-4);
    wait(0.6);
    EXPECT_EQ(level(CameraEffect::ThermalVision), 0);
    EXPECT_TRUE(fx.look(t.engine.unscaledTime()).neutral());

    // With the game's time stopped (a question waiting) an effect still ends on time.
    t.engine.setTimeScale(0);
    fx.play(CameraEffect::Glitch3, 0.5f);
    wait(0.3);
    EXPECT_EQ(level(CameraEffect::Glitch3), 1);
    wait(0.3);
    EXPECT_EQ(level(CameraEffect::Glitch3), 0);
    t.engine.setTimeScale(1);
}

TEST_F(LocalCameraEffectsTest, OffWithoutFadeEndsAtOnceAndOnlyItsOwnEffect) {
    fx.turnOn(CameraEffect::Drunk);
    fx.play(CameraEffect::ChromaticAberration, 5.0f);
    wait(0.3);
    EXPECT_FALSE(fx.look(t.engine.unscaledTime()).neutral());
    fx.turnOff(CameraEffect::Drunk, 0);
    EXPECT_EQ(level(CameraEffect::Drunk), 0);
    EXPECT_EQ(level(CameraEffect::ChromaticAberration), 1);
    // A timed effect that is turned off stops too.
    fx.turnOff(CameraEffect::ChromaticAberration, 0);
    EXPECT_TRUE(fx.look(t.engine.unscaledTime()).neutral());
    // Nothing started: nothing shows.
    EXPECT_EQ(level(CameraEffect::Glitch3), 0);
}

struct EffectsDrawTest : ::testing::Test {
    test::TestEngine t;
    test::ArtFolder art;
    SpriteAddressLoader sprites{art.root, t.log};
    EstimatingTextMeasurer measurer;
    DrawListBuilder builder{&sprites, measurer};
    LocalCameraEffects fx{t.engine};
    GameObject* tree = nullptr;
    GameObject* panel = nullptr;

    EffectsDrawTest() {
        art.addPicture("tree.png", 100, 100);
        t.engine.buildScene("s", [&](Scene& s) {
            s.createObject("Camera").addComponent<Camera>();
            tree = &s.createObject("Tree");
            tree->addComponent<SpriteRenderer>().sprite = Sprite{"tree.png"};
            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<Canvas>();
            panel = &s.createObject("Panel", &canvas);
            panel->transform().isRect = true;
            panel->addComponent<Image>().color = {1, 1, 1, 1};
        });
        t.frame();
    }
    const DrawItem& only(const DrawList& list, const std::string& path) {
        auto items = list.itemsOf(path);
        EXPECT_EQ(items.size(), 1u) << path;
        return *items.front();
    }
};

TEST_F(EffectsDrawTest, EffectsTintAndShakeTheWorldButNotTheInterface) {
    const DrawList plain = builder.build(t.engine);
    t.engine.provide<CameraEffects>(&fx);
    EXPECT_EQ(builder.build(t.engine).items.size(), plain.items.size()) << "no effect on: nothing added";

    fx.turnOn(CameraEffect::ThermalVision);
    fx.play(CameraEffect::Glitch, 10.0f);
    t.frame(0.013);
    const DrawList list = builder.build(t.engine);
    ASSERT_EQ(list.items.size(), plain.items.size() + 1);
    const CameraLook look = fx.look(t.engine.unscaledTime());
    ASSERT_NE(look.offset.x, 0);
    // The overlay comes right after the world's pictures, over the camera's whole rectangle.
    const DrawItem& overlay = list.items[2];
    EXPECT_EQ(overlay.kind, DrawItem::Kind::Rect);
    EXPECT_EQ(overlay.rect, list.items[0].rect);
    EXPECT_EQ(overlay.color, look.overlay);
    EXPECT_GT(overlay.color.a, 0);
    // Shifted by the shake (the centre moves by it; the picture is enlarged about the camera's centre,
    // where the tree stands).
    const Rect before = only(plain, "/Tree").rect, after = only(list, "/Tree").rect;
    EXPECT_NEAR((after.x + after.width / 2) - (before.x + before.width / 2), look.offset.x * list.items[0].rect.width, 1e-3);
    EXPECT_EQ(only(list, "/Canvas/Panel").rect, only(plain, "/Canvas/Panel").rect);
    EXPECT_EQ(list.items.back().path, "/Canvas/Panel");
}

// A picture that fills the camera (the sky) leaves no edge of it bare at any moment of a shake, alone or
// with others; an effect that does not shake enlarges nothing, and once the shake ends the picture is as
// it was.
TEST_F(EffectsDrawTest, AShakenPictureThatFillsTheCameraStillCoversEveryEdge) {
    const DrawList plain = builder.build(t.engine);
    const Rect cam = plain.items[0].rect, tree0 = only(plain, "/Tree").rect;
    tree->transform().localScale = {cam.width / tree0.width, cam.height / tree0.height, 1};
    const Rect filled = only(builder.build(t.engine), "/Tree").rect;
    ASSERT_NEAR(filled.x, cam.x, 1e-3);
    ASSERT_NEAR(filled.width, cam.width, 1e-3);
    ASSERT_NEAR(filled.height, cam.height, 1e-3);
    t.engine.provide<CameraEffects>(&fx);
    using E = CameraEffect;
    const std::vector<std::vector<E>> cases = {
        {E::Drunk}, {E::Glitch}, {E::Glitch2}, {E::Glitch3}, {E::ChromaticAberration},
        {E::Glitch, E::Glitch2, E::Glitch3}, {E::Drunk, E::ChromaticAberration, E::ThermalVision}};
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        for (E e : cases[c]) fx.play(e, 0.5f);
        bool shaken = false;
        for (int i = 0; i < 30; ++i) {
            t.frame(0.013);
            const Rect r = only(builder.build(t.engine), "/Tree").rect;
            shaken = shaken || r.x != filled.x || r.y != filled.y;
            EXPECT_LE(r.x, cam.x + 1e-3) << i;
            EXPECT_LE(r.y, cam.y + 1e-3) << i;
            EXPECT_GE(r.x + r.width, cam.x + cam.width - 1e-3) << i;
            EXPECT_GE(r.y + r.height, cam.y + cam.height - 1e-3) << i;
        }
        EXPECT_TRUE(shaken);
        t.frame(0.2);
        EXPECT_EQ(only(builder.build(t.engine), "/Tree").rect, filled);
    }
    fx.turnOn(E::ThermalVision);
    t.frame(0.013);
    EXPECT_EQ(fx.look(t.engine.unscaledTime()).zoom, 1);
    EXPECT_EQ(only(builder.build(t.engine), "/Tree").rect, filled);
}

TEST_F(EffectsDrawTest, HologramFlickersTheTintOfItsPictureOnly) {
    auto& sprite = tree->addComponent<SpriteHologram>();
    sprite.flickerDepth = 1;
    sprite.flickerSpeed = 1;
    auto& ui = panel->addComponent<SpriteHologram>();
    ui.tint = {0.2f, 0.4f, 0.6f, 1};
    ui.flickerDepth = 0;
    struct Case {
        double quarterTurns;  // where in the flicker the engine's time stands
        float spriteAlpha;
    };
    // sin over one flicker a second: 0 at the start, the top a quarter in, 0 half-way, the bottom at three quarters.
    const Case cases[] = {{0, 0.5f}, {1, 0}, {2, 0.5f}, {3, 1}};
    double at = t.engine.unscaledTime();
    for (auto& c : cases) {
        const double target = std::ceil(at) + c.quarterTurns * 0.25;
        t.frame(target - t.engine.unscaledTime());
        at = t.engine.unscaledTime();
        const DrawList list = builder.build(t.engine);
        const Color s = only(list, "/Tree").color;
        EXPECT_NEAR(s.a, sprite.tint.a * c.spriteAlpha, 1e-3) << c.quarterTurns;
        EXPECT_NEAR(s.g, sprite.tint.g, 1e-6);
        EXPECT_EQ(only(list, "/Canvas/Panel").color, (Color{0.2f, 0.4f, 0.6f, 1})) << "a steady hologram is its tint";
    }
    sprite.setEnabled(false);
    EXPECT_EQ(only(builder.build(t.engine), "/Tree").color, Color::white());
}

}  // namespace
}  // namespace hm
