/*
 * Checks that the main screen's components show what the data containers hold: the tree's picture
 * and texts, an event picture, the change after a level-up, and the map objects switched on by
 * progress. One fixture builds the tree on SpawnerWorld, the other builds the map loader on
 * TreeWorld. Tests write integers into the containers first, then run a zero-length frame so that
 * the components start and read them, and last compare objects, texts and sliders. The level-up
 * component is instead driven by a direct call of onStateBegin.
 */
#include <gtest/gtest.h>

#include "data/SpritesList.h"
#include "platform/draw/RichText.h"
#include "platform/input/Slider.h"
#include "platform/draw/SpriteRenderer.h"
#include "tree/LoadMainObject.h"
#include "tree/SpawnerWorld.h"
#include "tree/WoodEventImage.h"
#include "tree/WoodImage.h"
#include "tree/WoodLevelUP.h"

namespace hm {
namespace {

using test::SpawnerWorld;
using test::WoodRow;

// Rows for levels 1 to 11; level n uses picture (n + 1) / 2, so levels 5 and 6 share "wood3".
std::vector<WoodRow> allLevels() {
    std::vector<WoodRow> rows;
    // The full row for level 5 is {5, 500, 5, 3, 9, 50, 100, 1, 65}, and the level-up test expects
    // 500, 100, 9 and 65 from it.
    for (int n = 1; n <= 11; ++n) rows.push_back({n, 100 * n, n, (n + 1) / 2, 4 + n, 10 * n, 20 * n, n / 3, 70 - n});
    return rows;
}

// A main screen with a WoodImage wired by hand to its texts, slider, picture templates and
// hologram slot. The pointers refer to objects inside the engine's scenes, so those into main hold
// only while that scene is loaded.
struct Screen : SpawnerWorld {
    ParameterContainer* images = nullptr;
    WoodImage* woodImage = nullptr;
    RichText *level = nullptr, *hp = nullptr, *hpMax = nullptr;
    Slider* slider = nullptr;
    ParameterContainer* graph = nullptr;

    explicit Screen(int startLevel) : SpawnerWorld(allLevels()) {
        // The level goes in before the scene is built, since the components read it when the first
        // frame starts them.
        object->setInt("WoodsLevel", startLevel);
        buildMain();
        images = &main->createObject("Images").addComponent<ParameterContainer>();
        for (int g = 1; g <= 6; ++g) {
            GameObject& t = main->createTemplate("wood" + std::to_string(g));
            // A place and size that none of the expected placements below use, so a picture left
            // where it stands can be told from a placed one.
            t.setWorldPosition({9, 9, 9});
            t.transform().localScale = {2, 2, 2};
            images->addObject("wood" + std::to_string(g), &t);
        }
        GameObject& ui = main->createObject("UI");
        level = &main->createObject("Level", &ui).addComponent<RichText>();
        hp = &main->createObject("Hp", &ui).addComponent<RichText>();
        hpMax = &main->createObject("HpMax", &ui).addComponent<RichText>();
        slider = &main->createObject("Slider", &ui).addComponent<Slider>();
        graph = &main->createObject("Graph").addComponent<ParameterContainer>();
        graph->addComponent("Hologram");
        woodImage = &tree->addComponent<WoodImage>();
        woodImage->woods = tree;
        woodImage->LevelText = level;
        woodImage->HpText = hp;
        woodImage->HpMaxText = hpMax;
        woodImage->HpSlider = slider;
        woodImage->objectParameterContainer = object;
        woodImage->imageParameterContainer = images;
        woodImage->hologramParameter = {{graph, "Hologram"}};
    }
    // Null for no picture as well as for two or more, so a test's null check also catches an old
    // picture left beside the new one.
    GameObject* onlyPicture() const { return tree->children().size() == 1 ? tree->children()[0].get() : nullptr; }
};

TEST(WoodImageTest, PlacesThePictureForTheLevel) {
    struct Case {
        int level;
        Vector3 position, scale;
        const char* picture;
    };
    const Case cases[] = {
        {1, {0, 0, 0}, {0.3f, 0.3f, 0}, "wood1"},       {3, {0, 0.29f, 0}, {1, 1, 0}, "wood2"},
        {5, {0.06f, 0.72f, 0}, {1, 1, 0}, "wood3"},      {8, {-0.43f, 1.6f, 0}, {1.3f, 1.3f, 0}, "wood4"},
        {10, {0.14f, 2.0f, 0}, {1, 1, 0}, "wood5"},
        // Outside the placement table: where the picture already stands, at its own size.
        {11, {9, 9, 9}, {2, 2, 2}, "wood6"},
    };
    for (const Case& c : cases) {
        Screen s(c.level);
        // At level 1 the maximum is 100, so 120 lies above it: the text and the slider value are
        // expected to show 120 unclamped beside a maximum of 100.
        s.object->setInt("woodHP", 120);
        s.t.frame(0);
        GameObject* picture = s.onlyPicture();
        ASSERT_NE(picture, nullptr) << c.level;
        EXPECT_EQ(picture->name(), c.picture);
        EXPECT_EQ(picture->worldPosition(), c.position) << c.level;
        EXPECT_EQ(picture->transform().localScale, c.scale) << c.level;
        EXPECT_EQ(s.level->text, std::to_string(c.level));
        EXPECT_EQ(s.hp->text, "120");
        EXPECT_EQ(s.hpMax->text, "/" + std::to_string(100 * c.level));
        EXPECT_EQ(s.slider->value, 120);
        EXPECT_EQ(s.slider->maxValue, 100 * c.level);
        // No hologram on these pictures.
        EXPECT_EQ(s.graph->getComponentValue("Hologram"), nullptr);
    }
}

TEST(WoodImageTest, EventImageStandsAtItsOwnPlaceSizedByLevel) {
    Screen s(7);
    GameObject& marker = s.main->createObject("Event");
    marker.setWorldPosition({3, 4, 0});
    auto& event = marker.addComponent<WoodEventImage>();
    event.woods = s.tree;
    event.imageParameterContainer = s.images;
    s.t.frame(0);
    ASSERT_EQ(s.tree->children().size(), 2u);
    // Child 1 is the event picture, as the tree's own WoodImage was added first and places child
    // 0.
    GameObject* placed = s.tree->children()[1].get();
    EXPECT_EQ(placed->worldPosition(), (Vector3{3, 4, 0}));
    EXPECT_EQ(placed->transform().localScale, (Vector3{1.5f, 1.5f, 0}));
}

TEST(WoodLevelUPTest, ReplacesPictureClearsHitPointsAndRefreshesSpawner) {
    Screen s(4);
    s.t.frame(0);
    // A second picture under the tree goes too.
    s.t.engine.instantiate(*s.images->getObject("wood1"), std::nullopt, s.tree);
    ASSERT_EQ(s.tree->children().size(), 2u);
    s.object->setInt("woodHP", 999);
    auto& labels = s.main->createObject("LevelUI");
    auto& hpMax = s.main->createObject("Max", &labels).addComponent<RichText>();
    auto& levelText = s.main->createObject("Lv", &labels).addComponent<RichText>();
    auto& levelUp = s.main->createObject("Graph2").addComponent<WoodLevelUP>();
    levelUp.woods = s.tree;
    levelUp.parameterContainer = s.object;
    levelUp.WoodHPMAX = &hpMax;
    levelUp.WoodLevel = &levelText;

    // The test raises the level itself; onStateBegin then takes the level 5 row and brings the
    // picture, the container values, the two labels and the spawner in line with it.
    s.object->setInt("WoodsLevel", 5);
    levelUp.onStateBegin();
    s.t.frame(0);
    GameObject* picture = s.onlyPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name(), "wood3");
    EXPECT_EQ(picture->worldPosition(), (Vector3{0.06f, 0.72f, 0}));
    EXPECT_EQ(s.objectInt("woodHP"), 0);
    EXPECT_EQ(s.objectInt("WoodNextValue"), 500);
    EXPECT_EQ(s.objectInt("WoodTimeUpper"), 100);
    EXPECT_EQ(hpMax.text, "/500");
    EXPECT_EQ(levelText.text, "5");
    EXPECT_EQ(s.spawner->MaxSeed, 9);
    EXPECT_EQ(s.spawner->RESPAWN_TIME, 65);
    // The hit-point text of the display is left for the graph.
    EXPECT_EQ(s.hp->text, "0");
}

// A main screen for LoadMainObject with nine map objects kept by name. The constructor builds and
// wires the scene but runs no frame, so a test can still set progress values before the loader
// starts.
struct MainObjects : test::TreeWorld {
    ParameterContainer* story = nullptr;
    LoadMainObject* loader = nullptr;
    std::map<std::string, GameObject*> objects;
    SpritesList* charas = nullptr;

    MainObjects() {
        // Story rows priced 1000 to 5000 by id. The tests expect the price of the row after the
        // current Shikigami value: value 2 gives row 3 and 3000.
        for (int id = 1; id <= 5; ++id) {
            StorysData row;
            row.Id(id);
            row.Spritprice(1000 * id);
            registry->StorysLists.push_back(row);
        }
        main = &t.engine.buildScene("main", [&](Scene& s) {
            story = &s.createObject("Story").addComponent<ParameterContainer>();
            story->addInt("StoryID");
            story->addInt("StorySave");
            story->addInt("Shikigami");
            for (const char* name : {"Sin", "MapChara", "Hand", "Engel", "EngelSytem", "Doshi", "Cage", "engelInspector",
                                     "Memory"}) {
                GameObject& o = s.createObject(name);
                // The other eight objects start off, so one found on was switched on by the
                // loader.
                o.setActive(std::string(name) == "engelInspector");
                objects[name] = &o;
            }
            objects["MapChara"]->addComponent<SpriteRenderer>();
            GameObject& inspector = *objects["engelInspector"];
            s.createObject("engelHP", &inspector).addComponent<Slider>();
            s.createObject("HPmantan", &inspector).addComponent<RichText>();
            s.createObject("HP", &inspector).addComponent<RichText>();
            s.createObject("engel-f", objects["EngelSytem"]).setActive(false);
            charas = &s.createObject("Charas").addComponent<SpritesList>();
            GameObject& host = s.createObject("Loader");
            loader = &host.addComponent<LoadMainObject>();
        });
        // The two lists pair by position, 2 with fox and 3 with crow, and onAfterDeserialize must
        // run after both are filled.
        charas->SpriteMap.keyData = {2, 3};
        charas->SpriteMap.valueData = {Sprite{"map/fox.png"}, Sprite{"map/crow.png"}};
        charas->SpriteMap.onAfterDeserialize();
        LoadMainObject& l = *loader;
        l.Sin = objects["Sin"];
        l.MapChara = objects["MapChara"];
        l.Hand = objects["Hand"];
        l.Engel = objects["Engel"];
        l.EngelSytem = objects["EngelSytem"];
        l.Doshi = objects["Doshi"];
        l.Cage = objects["Cage"];
        l.engelInspector = objects["engelInspector"];
        l.Memory = objects["Memory"];
        test::setField(l, "SpritesList", &charas->gameObject());
        l.objectParameterContainer = object;
        l.StoryParameterContainer = story;
        l.impoter = importer;
    }
    // Names in a fixed order, joined by spaces, so that a case can state the whole expected set as
    // one string. engelInspector is left out because it starts on.
    std::string on() const {
        std::string s;
        for (const char* name : {"Sin", "MapChara", "Hand", "Engel", "EngelSytem", "Doshi", "Cage", "Memory"})
            if (objects.at(name)->activeSelf()) s += std::string(s.empty() ? "" : " ") + name;
        return s;
    }
};

TEST(LoadMainObjectTest, MapObjectsByProgress) {
    struct Case {
        int mapObject;
        const char* on;
    };
    // The sets do not simply grow: step 5 takes Hand and Engel away and brings EngelSytem, step 6
    // drops that again, and step 7 leaves Cage alone.
    const Case cases[] = {{0, ""},
                          {1, "Cage"},
                          {2, "Hand Cage"},
                          {3, "Hand Engel Cage"},
                          {4, "Hand Engel Doshi Cage"},
                          {5, "EngelSytem Doshi Cage"},
                          {6, "Doshi Cage"},
                          {7, "Cage"}};
    for (const Case& c : cases) {
        MainObjects m;
        m.object->setInt("MapObject", c.mapObject);
        m.t.frame(0);
        EXPECT_EQ(m.on(), c.on) << c.mapObject;
    }
}

TEST(LoadMainObjectTest, StoryPriceCharactersMemoryAndAngel) {
    struct Case {
        int mapChara, storySave, shikigami;
        const char* on;
        const char* sprite;
    };
    // MapChara 2 finds its sprite under key 2, while 9 has no key and still shows the object, with
    // an empty sprite address. StorySave is expected to be copied to StoryID in each row.
    const Case cases[] = {{0, 3, 0, "", ""},
                          {1, 4, 1, "Sin Memory", ""},
                          {2, 0, 2, "MapChara", "map/fox.png"},
                          {9, 0, 0, "MapChara", ""}};
    for (const Case& c : cases) {
        MainObjects m;
        m.object->setInt("MapChara", c.mapChara);
        m.story->setInt("StorySave", c.storySave);
        m.story->setInt("Shikigami", c.shikigami);
        m.t.frame(0);
        EXPECT_EQ(m.on(), c.on) << c.mapChara;
        EXPECT_EQ(m.story->getInt("StoryID"), c.storySave);
        EXPECT_EQ(m.objectInt("SpritPrice"), 1000 * (c.shikigami + 1));
        EXPECT_EQ(m.objects["MapChara"]->getComponent<SpriteRenderer>()->sprite.address, c.sprite);
    }

    // A further world for map step 5, where the hit points 700 reach the slider and one text, and
    // the maximum 2000 appears as the slider's limit and, with a slash, in the other text.
    MainObjects m;
    m.object->setInt("MapObject", 5);
    m.object->setInt("engelHP", 700);
    m.story->setInt("Shikigami", 1);
    m.story->setInt("StorySave", 27);
    m.t.frame(0);
    GameObject& inspector = *m.objects["engelInspector"];
    EXPECT_EQ(inspector.findChild("engelHP")->getComponent<Slider>()->value, 700);
    EXPECT_EQ(inspector.findChild("engelHP")->getComponent<Slider>()->maxValue, 2000);
    EXPECT_EQ(inspector.findChild("HP")->getComponent<RichText>()->text, "700");
    EXPECT_EQ(inspector.findChild("HPmantan")->getComponent<RichText>()->text, "/2000");
    EXPECT_TRUE(m.objects["EngelSytem"]->findChild("engel-f")->activeSelf());
}

}  // namespace
}  // namespace hm
