// A small world for the list and detail-view tests, built in code: counts, flags, an importer with
// named creatures, spirits, stories and memories, three sprite maps, a list area and entry templates.
#pragma once
#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "data/SpritesList.h"
#include "platform/input/Button.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "support/TestEngine.h"
#include "tree/TreeWorld.h"

namespace hm::test {

// The three name helpers use different prefixes, so creature 2, spirit 2 and chapter 2 never share
// a name and a test can tell which table a text came from.
inline std::string creatureName(int id) { return "触手" + std::to_string(id); }
inline std::string spiritName(int id) { return "式神" + std::to_string(id); }
inline std::string storyName(int id) { return "章" + std::to_string(id); }
// Each chapter's spirit is another id than its own, so a mix-up shows.
inline int storyIcon(int id) { return 10 + id; }

// Creature 5 and spirit 2 have no picture.
constexpr int kNoCreaturePicture = 5;
constexpr int kNoSpiritPicture = 2;

// Everything is built in the constructor. The pointers are borrowed from the scene that t's engine
// holds, so they must not be used once this world is gone.
struct CollectionWorld {
    TestEngine t;
    Scene* scene = nullptr;
    ParameterContainer* counts = nullptr;  // "Item" + n, "Sprit" + n: held
    ParameterContainer* zukan = nullptr;   // "Item" + n, "Sprit" + n: registered
    ParameterContainer* story = nullptr;   // "Story" + n: chapter unlocked
    ParameterContainer* graph = nullptr;   // the screen's own values
    GameObject* importer = nullptr;
    MasterDataImporter* registry = nullptr;
    SpritesList* creatures = nullptr;
    SpritesList* spirits = nullptr;
    SpritesList* stories = nullptr;
    GameObject* list = nullptr;   // the content area
    GameObject* entry = nullptr;  // entry template: Name, Number, Count, Picture, Button
    GameObject* none = nullptr;   // the "nothing to show" template
    GameObject* graphObject = nullptr;

    CollectionWorld() {
        // The callback fills the members through its by-reference capture, while scene itself is
        // set only when buildScene returns. Code inside the callback therefore has to use s.
        scene = &t.engine.buildScene("zukan", [&](Scene& s) {
            GameObject& containers = s.createObject("Containers");
            counts = &s.createObject("Counts", &containers).addComponent<ParameterContainer>();
            zukan = &s.createObject("Zukan", &containers).addComponent<ParameterContainer>();
            story = &s.createObject("Story", &containers).addComponent<ParameterContainer>();
            // Both containers use the same keys with different types: "Item7" is a number in
            // counts and a flag in zukan. Passing the wrong container is thus a mistake of type as
            // well as of meaning.
            for (int i = 1; i <= 48; ++i) {
                counts->addInt("Item" + std::to_string(i));
                zukan->addBool("Item" + std::to_string(i));
            }
            for (int i = 1; i <= 3; ++i) {
                counts->addInt("Sprit" + std::to_string(i));
                zukan->addBool("Sprit" + std::to_string(i));
                story->addBool("Story" + std::to_string(i));
            }

            importer = &s.createObject("Importer");
            registry = &importer->addComponent<MasterDataImporter>();
            // Must come before the loop below, which only renames and describes the creature rows
            // already in the registry and adds none.
            fillCreatures(*registry);
            for (auto& row : registry->tentaclesLists) {
                row.Name(creatureName(row.Id()));
                row.Information("info" + std::to_string(row.Id()));
                row.Folver("flavor" + std::to_string(row.Id()));
            }
            for (int i = 1; i <= 3; ++i) {
                SpritsData sprit;
                sprit.Id(i);
                sprit.Name(spiritName(i));
                sprit.Information("sinfo" + std::to_string(i));
                sprit.Flavor("sflavor" + std::to_string(i));
                registry->SpritsLists.push_back(sprit);
                StorysData chapter;
                chapter.Id(i);
                // Chapters 1 to 3 get icons 11 to 13, ids that match none of the three spirit rows
                // but do have entries in the spirits sprite map.
                chapter.Icon(storyIcon(i));
                chapter.Name(storyName(i));
                registry->StorysLists.push_back(chapter);
                memosData memo;
                memo.Id(i);
                memo.Name("memo" + std::to_string(i));
                memo.Memory("memory" + std::to_string(i));
                memo.Day("day" + std::to_string(i));
                memo.Flavor("思い出の木の下で、また会おう。" + std::to_string(i));
                registry->memosLists.push_back(memo);
            }

            GameObject& pictures = s.createObject("Pictures");
            creatures = &s.createObject("Creatures", &pictures).addComponent<SpritesList>();
            spirits = &s.createObject("Spirits", &pictures).addComponent<SpritesList>();
            stories = &s.createObject("Stories", &pictures).addComponent<SpritesList>();
            for (int i = 1; i <= 48; ++i)
                if (i != kNoCreaturePicture) creatures->SpriteMap.Set(i, {"creatures/" + std::to_string(i) + ".png"});
            // Runs to 20 though only three spirits have rows, since the chapter icons reach 13.
            // Chapter 1 finds "sprits/11.png" here by its icon; a lookup by its own id would give
            // "sprits/1.png". Spirit 2 has a row but no entry, which is the case of a missing
            // picture.
            for (int i = 1; i <= 20; ++i)
                if (i != kNoSpiritPicture) spirits->SpriteMap.Set(i, {"sprits/" + std::to_string(i) + ".png"});
            for (int i = 1; i <= 3; ++i) stories->SpriteMap.Set(i, {"story/" + std::to_string(i) + ".png"});

            // Starts without children, so whatever entries() reports was added by the code under
            // test.
            list = &s.createObject("List");
            list->transform().isRect = true;
            list->transform().localPosition = {100, 200, 0};

            // The helpers at the end of this struct find these children by name, so renaming one
            // here breaks text(), picture() or shown() for copies of the entry.
            entry = &s.createTemplate("Entry");
            entry->transform().isRect = true;
            entry->transform().localPosition = {-300, -400, 0};
            entry->transform().sizeDelta = {480, 96};
            s.createObject("Name", entry).addComponent<RichText>();
            s.createObject("Number", entry).addComponent<Label>();
            s.createObject("Count", entry).addComponent<Label>();
            s.createObject("Picture", entry).addComponent<Image>();
            s.createObject("Button", entry).addComponent<Button>();
            none = &s.createTemplate("None");

            graphObject = &s.createObject("Graph");
            graph = &graphObject->addComponent<ParameterContainer>();
            graph->addInt("Id");
            // Ids in this world start at 1, so -1 matches no row.
            graph->addInt("Selected", -1);
        });
    }

    // Puts the component on the same object as the graph container, so the behaviour under test
    // sits beside the screen's own values.
    template <class T>
    T& add() {
        return graphObject->addComponent<T>();
    }
    IntParameterReference intRef(ParameterContainer* c, const char* name) { return {{c, name}}; }

    // The list's entries that outlive this frame, by name.
    std::vector<std::string> entries() const {
        // Children marked for destruction can still be in the list, so they are skipped. If a
        // refresh replaces two entries with three in one frame, children() may hold five while
        // this answers the three new names, in child order.
        std::vector<std::string> names;
        for (auto& child : list->children())
            if (!child->pendingDestroy()) names.push_back(child->name());
        return names;
    }
    // Counts with the same filter as entries(), so entryAt(i) is the object whose name is
    // entries()[i] as long as the list is unchanged. An index past the live entries makes at()
    // throw std::out_of_range.
    GameObject& entryAt(size_t index) const {
        std::vector<GameObject*> live;
        for (auto& child : list->children())
            if (!child->pendingDestroy()) live.push_back(child.get());
        return *live.at(index);
    }
    // Reads through the shared TextComponent type, so it serves the RichText name as well as the
    // Label number and count. The child must exist and carry a text.
    static std::string text(const GameObject& e, const char* child) {
        return e.findChild(child)->getComponent<TextComponent>()->text;
    }
    // Answers the address and not an image, so creature 7 is checked as "creatures/7.png".
    static std::string picture(const GameObject& e, const char* child = "Picture") {
        return e.findChild(child)->getComponent<Image>()->sprite.address;
    }
    // Asks for the child's own active flag, so the state of the entry or the list above it does
    // not change the answer.
    static bool shown(const GameObject& e, const char* child = "Button") { return e.findChild(child)->activeSelf(); }
};

}  // namespace hm::test
