// A small world for the tree and synthesis tests, built in code: the persisted containers, an importer
// with the creature table and a tree table, the family picture sets, a tree and a seed template.
#pragma once
#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "data/STemplate.h"
#include "data/STemplateDataBase.h"
#include "platform/core/Engine.h"
#include "platform/params/ParameterContainer.h"
#include "support/TestEngine.h"

namespace hm::test {

// Sets an authored field by name, for classes that keep their authored fields private.
class FieldSetter final : public FieldWalker {
public:
    FieldSetter(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    FieldSetter(std::string name, GameObject* object) : name_(std::move(name)), object_(object) {}
    // reflect offers the component's fields one after another; those with other names keep their
    // values.
    void visit(const char* name, std::string& value) override {
        if (name_ == name) value = text_;
    }
    void visit(const char* name, ObjectRefSlot& value) override {
        if (name_ == name) value.assignObject(object_);
    }

private:
    // An object setter also has an empty text, and a text setter a null object, so the overload
    // must suit the field: a matching name of the other kind gets that empty value instead.
    std::string name_, text_;
    GameObject* object_ = nullptr;
};

// A name that reflect does not offer changes nothing and gives no error.
inline void setField(Component& c, const std::string& name, const std::string& text) {
    FieldSetter s(name, text);
    c.reflect(s);
}
inline void setField(Component& c, const std::string& name, GameObject* object) {
    FieldSetter s(name, object);
    c.reflect(s);
}

// Ids must stay within 1 to 48, as the table has six names for blocks of eight: 8 gives 7 / 8 = 0,
// mushi, and 9 gives 8 / 8 = 1, kusa.
inline const char* familyOfId(int id) {
    static const char* const families[] = {"mushi", "kusa", "uroko", "niku", "umi", "aku"};
    return families[(id - 1) / 8];
}
// The position in the block of eight decides: id 12 has k = 11 % 8 = 3, white, and id 7 has k = 6,
// rare.
inline const char* colourOfId(int id) {
    const int k = (id - 1) % 8;
    return k < 3 ? "black" : k < 6 ? "white" : "rare";
}

// Tests fill this by position, and the fields are all int, so changing their order would shift
// values without a compile error.
struct WoodRow {
    int level, reishu, tap, graphic, shokusyu, timeunder, timeupper, rare, respawntime;
};

inline woodsData makeWoods(const WoodRow& r) {
    woodsData w;
    w.Level(r.level);
    w.Reishu(r.reishu);
    w.Tap(r.tap);
    w.Graphic(r.graphic);
    w.Shokusyu(r.shokusyu);
    w.Timeunder(r.timeunder);
    w.Timeupper(r.timeupper);
    w.Rare(r.rare);
    w.Respawntime(r.respawntime);
    return w;
}

// The 48 creatures laid out in blocks of eight per family: three black, three white, two rare.
inline void fillCreatures(MasterDataImporter& registry) {
    for (int id = 1; id <= 48; ++id) {
        tentaclesData row;
        row.Id(id);
        row.Type(familyOfId(id));
        row.Color(colourOfId(id));
        // Cycles through 1 to 5 independently of family and colour: id 5 gets 5 and id 6 gets 1.
        row.Rare(1 + (id - 1) % 5);
        registry.tentaclesLists.push_back(row);
    }
}

// Holds the engine and plain pointers into its system scene; main stays null until a derived
// fixture or a test builds that scene. The containers start with default values that a test
// overwrites before its first frame.
struct TreeWorld {
    TestEngine t;
    Scene* system = nullptr;
    Scene* main = nullptr;
    ParameterContainer* tentacle = nullptr;
    ParameterContainer* sceneFlags = nullptr;
    ParameterContainer* zukan = nullptr;
    ParameterContainer* object = nullptr;
    GameObject* importer = nullptr;
    MasterDataImporter* registry = nullptr;
    GameObject* templates = nullptr;
    STemplateDataBase* database = nullptr;
    std::vector<GameObject*> seedPictures;  // one per family, in family order

    // The persisted containers and the importer, as the system scene holds them.
    explicit TreeWorld(const std::vector<WoodRow>& woods = {{1, 100, 1, 1, 5, 30, 60, 0, 60}}) {
        system = &t.engine.buildScene("system", [&](Scene& s) {
            // Resident, so the containers and templates stay while main is unloaded and built
            // again.
            s.setResident(true);
            GameObject& containers = s.createObject("Containers");
            tentacle = &s.createObject("Tentacle", &containers).addComponent<ParameterContainer>();
            sceneFlags = &s.createObject("Scene", &containers).addComponent<ParameterContainer>();
            zukan = &s.createObject("Zukan", &containers).addComponent<ParameterContainer>();
            object = &s.createObject("Object", &containers).addComponent<ParameterContainer>();
            // One integer and one flag per creature id, the same 1 to 48 as in fillCreatures.
            for (int i = 1; i <= 48; ++i) {
                tentacle->addInt("Item" + std::to_string(i));
                zukan->addBool("Item" + std::to_string(i));
            }
            sceneFlags->addBool("LoadedSeed");
            for (const char* name : {"current", "woodHP", "WoodTap", "WoodGraphic", "WoodNextValue", "WoodTimeUnder",
                                     "WoodTimeUpper", "WoodRare", "Reisyu", "SpritPrice", "MapChara", "MapObject",
                                     "engelHP", "DropWaited"})
                object->addInt(name);
            // Starts at 1 because the default tree table has a row for level 1 alone.
            object->addInt("WoodsLevel", 1);

            importer = &s.createObject("Importer");
            registry = &importer->addComponent<MasterDataImporter>();
            fillCreatures(*registry);
            for (auto& w : woods) registry->woodsLists.push_back(makeWoods(w));

            templates = &s.createObject("Templates");
            database = &templates->addComponent<STemplateDataBase>();
            for (int f = 0; f < 6; ++f) {
                // The first id of each block names its family: f = 2 gives id 17 and 16 / 8 = 2,
                // uroko.
                const std::string family = familyOfId(1 + 8 * f);
                GameObject& picture = s.createTemplate("seed-" + family);
                seedPictures.push_back(&picture);
                GameObject& set = s.createObject("set-" + family, templates);
                auto& st = set.addComponent<STemplate>();
                setField(st, "typeName", family);
                setField(st, "seedTemplate", &picture);
                setField(st, "hanaTemplate", &s.createTemplate("hana-" + family));
                setField(st, "getAnime", &s.createTemplate("get-" + family));
                database->sTemplateLists.emplace_back(&st);
            }
        });
    }

    // Null for a family without a picture.
    GameObject* seedPicture(const std::string& family) const {
        for (GameObject* p : seedPictures)
            if (p->name() == "seed-" + family) return p;
        return nullptr;
    }
    int objectInt(const char* name) const { return object->getInt(name); }
};

}  // namespace hm::test
