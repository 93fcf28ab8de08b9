/*
 * Checks two lookups for art: template sets found by a creature's family code, and sprites found
 * by number in a dictionary stored as two parallel lists. The first test builds a database of sets
 * in a scene and asks TemplateOfTentacles for their parts. The others move data between the lists
 * and the dictionary with the serialize hooks, which have to be called by hand here because no
 * scene file is loaded.
 */
#include <gtest/gtest.h>

#include "data/SpritesList.h"
#include "data/TemplateOfTentacles.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// Sets an STemplate's private fields the way a scene file does: through its field walk.
class SetText final : public FieldWalker {
public:
    SetText(const char* name, std::string value) : name_(name), value_(std::move(value)) {}
    void visit(const char* name, std::string& v) override {
        if (std::string(name) == name_) v = value_;
    }
    // Without an object the walker leaves references alone, so a walk that sets a text field
    // cannot clear a slot.
    void visit(const char* name, ObjectRefSlot& slot) override {
        if (object && std::string(name) == name_) slot.assignObject(object);
    }
    GameObject* object = nullptr;

private:
    std::string name_, value_;
};

TEST(TemplateOfTentacles, TheFirstSetWithTheExactFamilyCodeAnswers) {
    test::TestEngine t;
    STemplateDataBase* database = nullptr;
    GameObject *firstSeed = nullptr, *secondSeed = nullptr, *flower = nullptr;
    t.engine.buildScene("art", [&](Scene& scene) {
        firstSeed = &scene.createTemplate("mushi-seed");
        secondSeed = &scene.createTemplate("mushi-seed-2");
        flower = &scene.createTemplate("kusa-flower");
        auto& sets = scene.createObject("Templates");
        database = &sets.addComponent<STemplateDataBase>();
        auto addSet = [&](const char* family, const char* field, GameObject* target) {
            auto& set = scene.createObject(std::string("Set-") + family, &sets).addComponent<STemplate>();
            // Each walker sets one field, so a set is walked twice: once for its family code, once
            // for the template reference.
            SetText code("typeName", family);
            set.reflect(code);
            SetText ref(field, "");
            ref.object = target;
            set.reflect(ref);
            database->sTemplateLists.push_back(&set);
        };
        addSet("mushi", "seedTemplate", firstSeed);
        addSet("kusa", "hanaTemplate", flower);
        // A second mushi set, added last. The lookup goes through the list in order, so this one
        // must never answer.
        addSet("mushi", "seedTemplate", secondSeed);
    });

    TemplateOfTentacles lookup;
    lookup.sTemplateDataBase = database;
    lookup.typeName = "mushi";
    EXPECT_EQ(lookup.SeedTemplate(), firstSeed);
    EXPECT_EQ(lookup.GetSTemplate("mushi"), database->sTemplateLists[0].get());
    lookup.typeName = "kusa";
    EXPECT_EQ(lookup.HanaTemplate(), flower);
    EXPECT_EQ(lookup.SeedTemplate(), nullptr) << "the set has no seed picture";
    for (const char* code : {"Mushi", "MUSHI", "", "niku"}) {
        lookup.typeName = code;
        EXPECT_EQ(lookup.GetSTemplate(code), nullptr) << code;
        EXPECT_EQ(lookup.SeedTemplate(), nullptr) << code;
        // An unknown family has no set, and the getters must then answer null and not reach
        // through a missing set.
        EXPECT_EQ(lookup.GetAnime(), nullptr) << code;
    }
    lookup.sTemplateDataBase = nullptr;
    EXPECT_EQ(lookup.GetSTemplate("mushi"), nullptr);
}

Sprite sprite(const char* address) { return Sprite{address}; }

TEST(SerializedDictionary, LoadsPairsByPositionTheLaterDuplicateWinning) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::vector<const char*> values;
        std::map<int, std::string> loaded;
    };
    // Pairs are formed by position. Keys 1, 2, 1 with A, B, C give 1-A, 2-B, 1-C, and the last
    // overwrites the first, leaving 1-C and 2-B. A key or value without a partner is dropped, so
    // three keys with two values load two entries.
    const Case cases[] = {
        {"duplicate key", {1, 2, 1}, {"A", "B", "C"}, {{1, "C"}, {2, "B"}}},
        {"more keys than values", {1, 2, 3}, {"A", "B"}, {{1, "A"}, {2, "B"}}},
        {"more values than keys", {5}, {"A", "B"}, {{5, "A"}}},
        {"empty", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SpritesList list;
        list.SpriteMap.keyData = c.keys;
        for (auto* v : c.values) list.SpriteMap.valueData.push_back(sprite(v));
        list.onAfterDeserialize();
        std::map<int, std::string> loaded;
        for (auto& [k, v] : list.SpriteMap) loaded[k] = v.address;
        EXPECT_EQ(loaded, c.loaded) << c.name;
        EXPECT_EQ(list.SpriteMap.keyData, c.keys) << c.name << ": loading leaves the stored lists alone";
        EXPECT_TRUE(list.Find(4).empty()) << c.name;

        // Storing rebuilds both lists from the dictionary.
        list.onBeforeSerialize();
        // The lists shrink to what the dictionary holds: the three stored pairs with a duplicate
        // key come back as two.
        EXPECT_EQ(list.SpriteMap.keyData.size(), c.loaded.size()) << c.name;
        EXPECT_EQ(list.SpriteMap.valueData.size(), c.loaded.size()) << c.name;
    }
}

TEST(SerializedDictionary, SurvivesAStoreAndLoadRoundTrip) {
    StringAssetDictionary map;
    map.Set(12, sprite("creatures/12.png"));
    map.Set(3, sprite("creatures/3.png"));
    map.onBeforeSerialize();
    // The keys are stored in ascending order, although 12 was set first.
    EXPECT_EQ(map.keyData, (std::vector<int>{3, 12}));
    StringAssetDictionary copy;
    // Just the two lists are copied, as a stored file would carry them, so the entries can only
    // come from onAfterDeserialize.
    copy.keyData = map.keyData;
    copy.valueData = map.valueData;
    copy.onAfterDeserialize();
    Sprite found;
    ASSERT_TRUE(copy.TryGetValue(12, found));
    EXPECT_EQ(found.address, "creatures/12.png");
    EXPECT_FALSE(copy.TryGetValue(4, found));
}

}  // namespace
}  // namespace hm
