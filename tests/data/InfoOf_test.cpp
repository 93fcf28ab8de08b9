/*
 * Checks the small objects that turn table data into something to show: converters from codes to
 * words or stars, and the info objects that answer for one id. An info object is given the
 * importer's GameObject and an id, and finds the row through the registry on that object; pictures
 * come from a separate sprite map. The fixture builds both by hand, so no table file is involved.
 * A missing row, map or registry has to give an empty or zero answer.
 */
#include <gtest/gtest.h>

#include "data/ColorChangeToText.h"
#include "data/InfoOfItem.h"
#include "data/InfoOfMemo.h"
#include "data/InfoOfSprit.h"
#include "data/InfoOfStory.h"
#include "data/RareChengeToStar.h"
#include "data/TypeChangeToText.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

TEST(Converters, TurnCodesIntoTheirWords) {
    // Rates 1 to 5 give that many stars, and a rate outside the range falls back to one star: 3
    // gives ★★★, while 0, -1 and 6 give ★.
    for (auto [rate, stars] : std::vector<std::pair<int, std::string>>{
             {1, "★"}, {2, "★★"}, {3, "★★★"}, {4, "★★★★"}, {5, "★★★★★"}, {0, "★"}, {-1, "★"}, {6, "★"}}) {
        RareChengeToStar c;
        c.Itemrate = rate;
        EXPECT_EQ(c.Rarestar(), stars) << rate;
        // The call also leaves its result in the object's field, so returned value and field must
        // agree.
        EXPECT_EQ(c.rateStar, stars) << rate;
    }
    // Codes are compared exactly, case included: black gives 黒, but Black gives なし like any
    // unknown code.
    for (auto [code, word] : std::vector<std::pair<std::string, std::string>>{
             {"rare", "黒白"}, {"black", "黒"}, {"white", "白"}, {"Black", "なし"}, {"RARE", "なし"}, {"", "なし"}, {"niku", "なし"}}) {
        ColorChangeToText c;
        c.Itemcolor = code;
        EXPECT_EQ(c.ColorText(), word) << code;
        EXPECT_EQ(c.typeColor, word) << code;
    }
    for (auto [code, word] : std::vector<std::pair<std::string, std::string>>{
             {"mushi", "蟲"}, {"kusa", "植物"}, {"uroko", "鱗"}, {"niku", "肉塊"}, {"umi", "海洋物"}, {"aku", "魔物"},
             {"Mushi", ""}, {"", ""}, {"black", ""}}) {
        TypeChangeToText c;
        // The field starts with old text, so an unknown code must overwrite it with an empty
        // string and not just leave it.
        c.Textname = "stale";
        c.kindItem = code;
        EXPECT_EQ(c.TypeText(), word) << code;
        EXPECT_EQ(c.Textname, word) << code;
    }
}

tentaclesData creature(int id, const char* type, const char* color, int rare) {
    tentaclesData r;
    r.Id(id);
    r.Type(type);
    r.Color(color);
    r.Rare(rare);
    r.Name(std::string("name") + std::to_string(id));
    r.Information("info");
    r.Folver("flavour");
    return r;
}

// The sprite map sits on an object of its own, so a test can destroy the importer without touching
// the pictures.
struct InfoTest : ::testing::Test {
    test::TestEngine t;
    GameObject* importer = nullptr;
    MasterDataImporter* registry = nullptr;
    SpritesList* sprites = nullptr;

    void SetUp() override {
        t.engine.buildScene("system", [&](Scene& scene) {
            importer = &scene.createObject("Importer");
            registry = &importer->addComponent<MasterDataImporter>();
            sprites = &scene.createObject("CreatureSprites").addComponent<SpritesList>();
        });
        registry->tentaclesLists = {creature(3, "mushi", "black", 2), creature(30, "niku", "white", 3)};
        StorysData story;
        story.Id(2);
        story.Icon(5);
        story.Name("二章");
        story.Map1("北の沼");
        story.Map2("");
        story.Spritprice(120);
        registry->StorysLists = {story};
        SpritsData spirit;
        spirit.Id(5);
        spirit.Name("灯守");
        spirit.Character("静か");
        registry->SpritsLists = {spirit};
        memosData memo;
        memo.Id(2);
        memo.Icon(9);
        memo.Name("記憶");
        memo.Day("一日目");
        registry->memosLists = {memo};
        // Only id 3 gets a picture. Id 30 has a row but no sprite, which separates a missing
        // picture from a missing row.
        sprites->SpriteMap.Set(3, Sprite{"creatures/3.png"});
    }
};

TEST_F(InfoTest, ItemAnswersForItsCurrentIdEachCall) {
    InfoOfItem info;
    info.impoter = importer;
    info.SpritesList = sprites;
    info.ItemID = 3;
    EXPECT_EQ(info.ItemKind(), "mushi");
    EXPECT_EQ(info.ItemColor(), "black");
    EXPECT_EQ(info.ItemRare(), 2);
    EXPECT_EQ(info.ItemName(), "name3");
    EXPECT_EQ(info.ItemIcon().address, "creatures/3.png");
    info.ItemID = 30;
    EXPECT_EQ(info.ItemKind(), "niku");
    EXPECT_EQ(info.ItemRare(), 3);
    EXPECT_TRUE(info.ItemIcon().empty()) << "no sprite for an id the map lacks";
    // The id is an argument here, so the answer is for 3 although ItemID is 30.
    EXPECT_EQ(info.GetSprite(3).address, "creatures/3.png");
    // A table change between calls is seen at once: nothing is cached.
    registry->tentaclesLists[1].Rare(4);
    EXPECT_EQ(info.ItemRare(), 4);
    // An id with no row answers empty and 0.
    info.ItemID = 49;
    EXPECT_EQ(info.ItemKind(), "");
    EXPECT_EQ(info.ItemRare(), 0);
    EXPECT_EQ(info.ItemFlavor(), "");
}

TEST_F(InfoTest, StorySpiritAndMemoryAnswerTheirColumns) {
    InfoOfStory story;
    story.impoter = importer;
    story.ID = 2;
    EXPECT_EQ(story.StoryIcon(), 5);
    EXPECT_EQ(story.StoryName(), "二章");
    EXPECT_EQ(story.StoryMap1(), "北の沼");
    EXPECT_EQ(story.StoryMap2(), "");
    EXPECT_EQ(story.SpritPrice(), 120);
    story.ID = 3;
    // There is no story row 3, so the price falls to 0 and does not keep the 120 of story 2.
    EXPECT_EQ(story.SpritPrice(), 0);

    InfoOfSprit spirit;
    spirit.impoter = importer;
    spirit.ItemID = 5;
    EXPECT_EQ(spirit.ItemName(), "灯守");
    EXPECT_EQ(spirit.ItemCharacter(), "静か");
    EXPECT_TRUE(spirit.ItemIcon().empty()) << "no sprite map given";

    InfoOfMemo memo;
    memo.impoter = importer;
    memo.ID = 2;
    EXPECT_EQ(memo.memoIcon(), 9);
    EXPECT_EQ(memo.memoName(), "記憶");
    EXPECT_EQ(memo.memoDay(), "一日目");
    // SetUp leaves this column unset, so the row is found and its cell is empty.
    EXPECT_EQ(memo.memoMemory(), "");
}

TEST_F(InfoTest, WithoutARegistryEverythingIsEmpty) {
    InfoOfItem noImporter;
    noImporter.ItemID = 3;
    EXPECT_EQ(noImporter.ItemKind(), "");
    InfoOfStory gone;
    gone.impoter = importer;
    gone.ID = 2;
    t.engine.destroy(*importer);
    // The frame lets the engine finish the destruction. After it, the reference still held by gone
    // must lead to no registry, and the getters answer as if none had been given.
    t.frame();
    EXPECT_EQ(gone.StoryName(), "");
    EXPECT_EQ(gone.StoryIcon(), 0);
}

}  // namespace
}  // namespace hm
