/*
 * Fills a DrawList by hand, turns it into JSON with drawListToJson and checks the result key by
 * key. No DrawListBuilder takes part, so each expected value can be read off the setup. The engine
 * is there just to own a real object for a tap area to point at.
 */
#include "platform/draw/DrawListJson.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// What the browser front end reads must say everything the SDL renderer uses: where, which part of which
// picture, tint, flips, turn, clip, laid-out text runs, and the tap areas of objects still alive.
TEST(DrawListJsonTest, CarriesWhatTheRendererDrawsAndOnlyLiveTapAreas) {
    test::TestEngine t;
    GameObject* seed = nullptr;
    // The scene keeps this object alive, so the weak pointer made from it further down can still
    // be locked when the list is converted.
    t.engine.buildScene("s", [&](Scene& s) { seed = &s.createObject("7"); });
    ASSERT_NE(seed, nullptr);

    DrawList list;
    list.width = 540;
    list.height = 960;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1};
    DrawItem sprite;
    sprite.kind = DrawItem::Kind::Sprite;
    sprite.rect = {10, 20, 64, 32};
    sprite.sprite = "seed/mushi_grow.png";
    sprite.uv = {0.25f, 0, 0.25f, 1};
    sprite.color = {1, 0.5f, 1, 0.75f};
    sprite.flipX = true;
    sprite.rotation = 90;
    sprite.clipped = true;
    sprite.clip = {0, 0, 540, 700};
    sprite.path = "/7";
    // Neither a picture nor a clip is set here, which lets the checks below tell a null clip from
    // a sprite key that is absent.
    DrawItem rect;
    rect.kind = DrawItem::Kind::Rect;
    rect.rect = {0, 880, 540, 80};
    rect.color = {0, 0, 0, 0.5f};
    auto block = std::make_shared<TextBlock>();
    TextLine line;
    line.x = 40;
    line.y = 41;
    line.width = 120;
    line.height = 47;
    TextStyle big;
    big.size = 32;
    big.bold = true;
    TextStyle small;
    small.size = 20;
    small.color = {1, 0, 0, 1};
    // The second run starts at 64, where the first one, 64 wide from 0, ends. The styles differ in
    // size, weight and colour, so a mix-up between runs would show.
    line.runs = {{"霊珠", big, 0, 64}, {"。", small, 64, 20}};
    block->lines = {line};
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text = block;
    text.path = "/UI/Orbs";
    list.items = {sprite, rect, text};
    // The empty weak pointer stands for an object that has been destroyed: locking it gives null.
    list.hitAreas = {{{10, 20, 64, 32}, seed->shared_from_this()}, {{0, 0, 540, 960}, std::weak_ptr<GameObject>()}};

    const nlohmann::json j = drawListToJson(list);
    EXPECT_EQ(j["width"], 540);
    EXPECT_EQ(j["height"], 960);
    EXPECT_FLOAT_EQ(j["clear"][2].get<float>(), 0.3f);
    ASSERT_EQ(j["items"].size(), 3u);
    const auto& s = j["items"][0];
    EXPECT_EQ(s["kind"], "sprite");
    EXPECT_EQ(s["sprite"], "seed/mushi_grow.png");
    EXPECT_EQ(s["rect"], nlohmann::json({10, 20, 64, 32}));
    // Quarters and halves are exact both as float and as double, so plain equality works here. The
    // 0.3f of the clear colour is not, and is read back as a float instead.
    EXPECT_EQ(s["uv"], nlohmann::json({0.25, 0, 0.25, 1}));
    EXPECT_EQ(s["color"], nlohmann::json({1, 0.5, 1, 0.75}));
    EXPECT_EQ(s["flipX"], true);
    EXPECT_EQ(s["flipY"], false);
    EXPECT_EQ(s["rotation"], 90);
    EXPECT_EQ(s["clip"], nlohmann::json({0, 0, 540, 700}));
    EXPECT_EQ(s["path"], "/7");
    EXPECT_EQ(j["items"][1]["kind"], "rect");
    // The key has to be present with a null value: j is const, and operator[] on a const json must
    // not be given a missing key.
    EXPECT_TRUE(j["items"][1]["clip"].is_null());
    EXPECT_FALSE(j["items"][1].contains("sprite"));
    const auto& l = j["items"][2]["lines"];
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]["x"], 40);
    EXPECT_EQ(l[0]["height"], 47);
    ASSERT_EQ(l[0]["runs"].size(), 2u);
    EXPECT_EQ(l[0]["runs"][0]["text"], "霊珠");
    EXPECT_EQ(l[0]["runs"][0]["bold"], true);
    EXPECT_EQ(l[0]["runs"][1]["x"], 64);
    EXPECT_EQ(l[0]["runs"][1]["size"], 20);
    EXPECT_EQ(l[0]["runs"][1]["color"], nlohmann::json({1, 0, 0, 1}));
    // The area of an object that has gone is left out: a tap there must not reach it.
    ASSERT_EQ(j["hits"].size(), 1u);
    EXPECT_EQ(j["hits"][0]["path"], seed->path());
    EXPECT_EQ(j["hits"][0]["rect"], nlohmann::json({10, 20, 64, 32}));
}

}  // namespace
}  // namespace hm
