/*
 * Checks the commands and behaviours that fill a list by copying a template entry, and the two
 * that empty one. A test sets flags, counts or records in the world, wires a builder through a
 * helper, calls onEnter or onStateBegin directly and reads the entries under the list object.
 * Where Maxcon sets the range it is exclusive, so ids run from 1 to Maxcon - 1, while Max in the
 * memory log is a plain limit on the number of entries. Old entries leave the list only at the end
 * of a frame, so tests that build twice run a frame before counting children.
 */
#include <gtest/gtest.h>

#include "collection/CheckHadItem.h"
#include "collection/DestoryContents.h"
#include "collection/KillChild.h"
#include "collection/MemoryContents.h"
#include "collection/ScrollContentsCopy.h"
#include "collection/ScrollContentsSeed.h"
#include "collection/StoryContentsCopy.h"
#include "collection/ZukanContentsCopy.h"
#include "collection/CollectionWorld.h"
#include "state/UserData.h"

namespace hm {
namespace {

using test::CollectionWorld;
using Strings = std::vector<std::string>;

// Stands in the picture of entries that are not yet registered or unlocked, which tells them apart
// from registered ones without a picture, whose address is empty.
const Sprite kHatena{"ui/hatena.png"};

// Each call adds another command to the same world, so calling it twice models a rebuild of the
// same list. Two containers are wired: ParameterContainer holds the registered flags and
// itemParameterContainer the counts, and mixing them up would show held but unregistered
// creatures.
ZukanContentsCopy& zukanList(CollectionWorld& w, setItem kind, int maxcon) {
    auto& c = w.add<ZukanContentsCopy>();
    c.hatena = kHatena;
    c.TemplateContents = w.entry;
    c.ParentContents = w.list;
    c.SetItem = kind;
    c.Maxcon = maxcon;
    c.ParameterContainer = w.zukan;
    c.itemParameterContainer = w.counts;
    c.impoter = w.importer;
    c.SpriteSpritList = w.spirits;
    c.SpritesTentacleList = w.creatures;
    c.objectname1 = "Name";
    c.objectname2 = "Number";
    c.objectname3 = "Count";
    c.objectname4 = "Picture";
    c.objectname5 = "Button";
    return c;
}

TEST(CheckHadItemTest, ReadsKeywordAndIdAndTreatsAbsentOrOtherTypeAsNone) {
    auto owned = std::make_shared<ParameterContainer>();
    ParameterContainer& c = *owned;
    c.addBool("Item3", true);
    c.addInt("Item4", 6);
    c.addInt("Item30", 2);
    struct Case {
        int id;
        bool flag;
        int count;
    };
    // 4 is a count, not a flag; 3 a flag, not a count; 30 must not be read as "Item3" + "0".
    const Case cases[] = {{3, true, 0}, {4, false, 6}, {30, false, 2}, {7, false, 0}, {0, false, 0}};
    for (const Case& k : cases) {
        CheckHadItem check;
        check.ParameterContainer = owned;
        check.keyword = "Item";
        check.ContentsNumber = k.id;
        // Both results start out wrong on purpose, so a check that returns without writing on an
        // absent parameter fails the test.
        check.ContentsBool = true;
        check.ContentsInt = 99;
        check.CheckBool();
        check.CheckInt();
        EXPECT_EQ(check.ContentsBool, k.flag) << k.id;
        EXPECT_EQ(check.ContentsInt, k.count) << k.id;
    }
    // Without a container both checks must give the same answer as for an absent parameter: false
    // and 0.
    CheckHadItem none;
    none.keyword = "Item";
    none.ContentsNumber = 3;
    none.CheckBool();
    none.CheckInt();
    EXPECT_FALSE(none.ContentsBool);
    EXPECT_EQ(none.ContentsInt, 0);
}

TEST(ZukanContentsCopyTest, CreaturesShowNameAndCountOnceRegisteredAndPlaceholdersBefore) {
    CollectionWorld w;
    // 1: registered and held; 2: registered, none held now; 3: never registered though held;
    // 5: registered but without a picture.
    w.zukan->setBool("Item1", true);
    w.counts->setInt("Item1", 3);
    w.zukan->setBool("Item2", true);
    w.counts->setInt("Item3", 4);
    w.zukan->setBool("Item5", true);
    w.counts->setInt("Item5", 1);
    zukanList(w, setItem::触手, 6).onEnter();

    // Maxcon 6 gives the ids 1 to 5. The check must stop the test on failure, because the loop
    // below reaches entries by index.
    ASSERT_EQ(w.entries(), (Strings{"1", "2", "3", "4", "5"}));
    struct Row {
        const char *name, *count, *picture;
        bool button;
    };
    const Row rows[] = {{"触手1", "3", "creatures/1.png", true},
                        {"触手2", "0", "creatures/2.png", true},
                        {"???", "??", "ui/hatena.png", false},
                        {"???", "??", "ui/hatena.png", false},
                        {"触手5", "1", "", true}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const GameObject& e = w.entryAt(i);
        EXPECT_EQ(CollectionWorld::text(e, "Name"), rows[i].name) << i;
        // Row i belongs to id i + 1. The number is shown even for unregistered entries, which hide
        // only name, count, picture and button.
        EXPECT_EQ(CollectionWorld::text(e, "Number"), std::to_string(i + 1)) << i;
        EXPECT_EQ(CollectionWorld::text(e, "Count"), rows[i].count) << i;
        EXPECT_EQ(CollectionWorld::picture(e), rows[i].picture) << i;
        EXPECT_EQ(CollectionWorld::shown(e), rows[i].button) << i;
    }
}

TEST(ZukanContentsCopyTest, SpiritsReadSpiritFlagsCountsNamesAndPictures) {
    CollectionWorld w;
    // The creature of the same id is registered too: a spirit list must not read it.
    w.zukan->setBool("Item1", true);
    w.zukan->setBool("Sprit1", true);
    w.counts->setInt("Sprit1", 2);
    w.zukan->setBool("Sprit2", true);
    // Maxcon 4 gives three spirits: the first registered and held, the second registered with no
    // count and no picture, the third unregistered.
    zukanList(w, setItem::式神, 4).onEnter();

    ASSERT_EQ(w.entries(), (Strings{"1", "2", "3"}));
    EXPECT_EQ(CollectionWorld::text(w.entryAt(0), "Name"), "式神1");
    EXPECT_EQ(CollectionWorld::text(w.entryAt(0), "Count"), "2");
    EXPECT_EQ(CollectionWorld::picture(w.entryAt(0)), "sprits/1.png");
    EXPECT_EQ(CollectionWorld::text(w.entryAt(1), "Count"), "0");
    EXPECT_EQ(CollectionWorld::picture(w.entryAt(1)), "");
    EXPECT_EQ(CollectionWorld::text(w.entryAt(2), "Name"), "???");
    EXPECT_FALSE(CollectionWorld::shown(w.entryAt(2)));
}

TEST(ZukanContentsCopyTest, RebuildReplacesTheOldEntriesAtTheEndOfTheFrame) {
    // The second build asks for more ids than the first, or for none at all. With 1, 0 or -3 the
    // range is empty, and the three old entries must go even though nothing replaces them.
    for (int maxcon : {6, 1, 0, -3}) {
        CollectionWorld w;
        zukanList(w, setItem::触手, 4).onEnter();
        w.t.frame();
        ASSERT_EQ(w.list->children().size(), 3u);
        w.zukan->setBool("Item2", true);
        auto& again = zukanList(w, setItem::触手, maxcon);
        again.onEnter();
        w.t.frame();
        Strings expected;
        for (int n = 1; n < maxcon; ++n) expected.push_back(std::to_string(n));
        EXPECT_EQ(w.entries(), expected) << maxcon;
        // Compares the raw number of children as well, so that an old entry still hanging under
        // the list is noticed.
        EXPECT_EQ(w.list->children().size(), expected.size()) << maxcon;
        if (maxcon > 2) EXPECT_EQ(CollectionWorld::text(w.entryAt(1), "Name"), "触手2");
    }
}

TEST(ZukanContentsCopyTest, EntriesTakeTheListsLayoutAndTheLastIsKept) {
    CollectionWorld w;
    // Maxcon 3 makes entries 1 and 2, so the entry at index 1 is also the last one made, the one
    // Contents must refer to afterwards.
    auto& c = zukanList(w, setItem::触手, 3);
    c.onEnter();
    const GameObject& second = w.entryAt(1);
    EXPECT_EQ(second.parent(), w.list);
    EXPECT_FALSE(second.isTemplate());
    EXPECT_EQ(second.transform().localPosition.x, -300);
    EXPECT_EQ(second.transform().localPosition.y, -400);
    EXPECT_EQ(second.transform().sizeDelta.x, 480);
    EXPECT_EQ(c.Contents.get(), &second);
}

// Unlike the illustrated list this one has a single container, the counts, and reads them under
// keyword plus id. No names are handed over for the labels, so the template must already carry
// them.
ScrollContentsCopy& stockList(CollectionWorld& w, int maxcon) {
    auto& c = w.add<ScrollContentsCopy>();
    c.hatena = kHatena;
    c.TemplateContents = w.entry;
    c.ParentContents = w.list;
    c.Maxcon = maxcon;
    c.ParameterContainer = w.counts;
    c.SpritesTentacleList = w.creatures;
    c.impoter = w.importer;
    c.ParentSceneObject = w.entry;
    c.keyword = "Item";
    return c;
}

// The stock's labels are found by these names in the object it is given.
void addStockLabels(CollectionWorld& w) {
    // Call this once per world and before onEnter: entries are copied from this template, so
    // labels added later would be missing from them, and a second call would add every label
    // twice.
    for (const char* name : {"Textname", "Textnamber", "Textrare", "Textcolor"})
        w.scene->createObject(name, w.entry).addComponent<RichText>();
    w.scene->createObject("Image", w.entry).addComponent<Image>();
}

TEST(ScrollContentsCopyTest, OnlyHeldCreaturesGetAnEntryEachShowingItsOwnValues) {
    CollectionWorld w;
    addStockLabels(w);
    // Registered but none held; a negative count; a held one at the last listed id; one past it.
    w.zukan->setBool("Item1", true);
    w.counts->setInt("Item2", -1);
    w.counts->setInt("Item7", 2);
    w.counts->setInt("Item12", 1);
    w.counts->setInt("Item15", 5);
    w.counts->setInt("Item16", 9);
    // With Maxcon 16 the last id looked at is 15, so the 9 held of id 16 must not appear.
    stockList(w, 16).onEnter();

    ASSERT_EQ(w.entries(), (Strings{"7", "12", "15"}));
    struct Row {
        const char *name, *count, *stars, *colour, *picture;
    };
    // Rarity 1 + (id - 1) % 5; three black, three white, two rare per family.
    const Row rows[] = {{"触手7", "2", "★★", "黒白", "creatures/7.png"},
                        {"触手12", "1", "★★", "白", "creatures/12.png"},
                        {"触手15", "5", "★★★★★", "黒白", "creatures/15.png"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const GameObject& e = w.entryAt(i);
        EXPECT_EQ(CollectionWorld::text(e, "Textname"), rows[i].name) << i;
        EXPECT_EQ(CollectionWorld::text(e, "Textnamber"), rows[i].count) << i;
        EXPECT_EQ(CollectionWorld::text(e, "Textrare"), rows[i].stars) << i;
        EXPECT_EQ(CollectionWorld::text(e, "Textcolor"), rows[i].colour) << i;
        EXPECT_EQ(CollectionWorld::picture(e, "Image"), rows[i].picture) << i;
    }
}

TEST(ScrollContentsCopyTest, NothingHeldOrNoIdsMakesNoEntryAndClearsTheOldOnes) {
    // 49 covers ids that exist but are no longer held, 1 and 0 cover an empty range; all three
    // must remove the entry "3" of the first build.
    for (int maxcon : {49, 1, 0}) {
        CollectionWorld w;
        addStockLabels(w);
        w.counts->setInt("Item3", 1);
        stockList(w, 5).onEnter();
        w.t.frame();
        ASSERT_EQ(w.entries(), Strings{"3"});
        w.counts->setInt("Item3", 0);
        stockList(w, maxcon).onEnter();
        w.t.frame();
        EXPECT_TRUE(w.list->children().empty()) << maxcon;
    }
}

// Adds children to the template, so call it once per world. The command is told no label names, so
// "titlle" and "icon" have to be spelled exactly like this for it to fill them.
StoryContentsCopy& storyList(CollectionWorld& w, int maxcon) {
    // The story entry: title, number, spirit icon and the button that opens the chapter.
    w.scene->createObject("titlle", w.entry).addComponent<RichText>();
    w.scene->createObject("icon", w.entry).addComponent<Image>();
    auto& c = w.add<StoryContentsCopy>();
    c.hatena = kHatena;
    c.TemplateContents = w.entry;
    c.ParentContents = w.list;
    c.Maxcon = maxcon;
    c.ParameterContainer = w.story;
    c.SpritesList = w.spirits;
    c.impoter = w.importer;
    c.ParentSceneObject = w.entry;
    c.keyword = "Story";
    return c;
}

TEST(StoryContentsCopyTest, LockedChaptersAreAll500WithPlaceholders) {
    CollectionWorld w;
    // Chapter 4 has no flag at all and reads as locked.
    storyList(w, 5).onEnter();
    // A locked chapter's object is named "500" whatever its number, so names are not unique here
    // and entries are told apart by position. The Number label still shows the real chapter.
    ASSERT_EQ(w.entries(), (Strings{"500", "500", "500", "500"}));
    for (size_t i = 0; i < 4; ++i) {
        const GameObject& e = w.entryAt(i);
        EXPECT_EQ(CollectionWorld::text(e, "titlle"), "???");
        EXPECT_EQ(CollectionWorld::text(e, "Number"), std::to_string(i + 1));
        EXPECT_EQ(CollectionWorld::picture(e, "icon"), "ui/hatena.png");
        EXPECT_FALSE(CollectionWorld::shown(e));
    }
}

TEST(StoryContentsCopyTest, UnlockedChapterShowsTitleAndItsSpiritsPicture) {
    CollectionWorld w;
    w.story->setBool("Story2", true);
    w.story->setBool("Story3", true);
    storyList(w, 4).onEnter();
    // Only unlocked chapters carry their own id as the object name; locked chapter 1 keeps its
    // place in front of them as "500".
    ASSERT_EQ(w.entries(), (Strings{"500", "2", "3"}));
    const GameObject& second = w.entryAt(1);
    EXPECT_EQ(CollectionWorld::text(second, "titlle"), "章2");
    EXPECT_EQ(CollectionWorld::text(second, "Number"), "2");
    // The icon is the chapter's spirit, not the picture of the chapter's own id.
    EXPECT_EQ(CollectionWorld::picture(second, "icon"), "sprits/12.png");
    EXPECT_TRUE(CollectionWorld::shown(second));
    EXPECT_FALSE(CollectionWorld::shown(w.entryAt(0)));
    EXPECT_EQ(CollectionWorld::picture(w.entryAt(0), "icon"), "ui/hatena.png");
}

struct MemoryWorld : CollectionWorld {
    // The log writes its name into a plain label.
    MemoryWorld() {
        scene->createObject("Title", entry).addComponent<Label>();
    }
    MemoryContents& log(int max) {
        auto& b = add<MemoryContents>();
        b.ParentContents = list;
        b.TemplateContents = entry;
        b.impoter = importer;
        b.Max = max;
        // Despite its name this field takes the creature pictures here, because the records are
        // about creatures.
        b.SpriteSpritList = creatures;
        b.objectname1 = "Number";
        b.objectname2 = "Title";
        b.objectname3 = "Count";
        b.Imagename = "Picture";
        return b;
    }
    // Appends to the log in the engine's user data, which the behaviour reads when it starts, so
    // records must be added before onStateBegin. Their order here is the order of the entries.
    void record(int shoku, int gosei) { UserData::listOfMemory(t.engine).GetShokuMemorysList()->push_back({shoku, gosei}); }
};

TEST(MemoryContentsTest, OneEntryPerRecordUpToMaxNumberedFromOneNamedFromZero) {
    struct Case {
        int records, max;
        size_t entries;
    };
    // The number of entries is the smaller of records and Max, and none for a Max of 0 or below.
    // Records may not exceed 3, the length of the id array below.
    const Case cases[] = {{3, 5, 3}, {3, 3, 3}, {3, 2, 2}, {0, 5, 0}, {3, 0, 0}, {2, -1, 0}};
    for (const Case& c : cases) {
        MemoryWorld w;
        // The ids are neither sorted nor consecutive, so a log ordered by id, or one showing the
        // index as the creature, would fail.
        const int shoku[] = {10, 3, 40};
        for (int i = 0; i < c.records; ++i) w.record(shoku[i], 0);
        auto& b = w.log(c.max);
        b.onStateBegin();
        ASSERT_EQ(w.entries().size(), c.entries) << c.records << " " << c.max;
        for (size_t i = 0; i < c.entries; ++i) {
            const GameObject& e = w.entryAt(i);
            EXPECT_EQ(e.name(), std::to_string(i));
            EXPECT_EQ(CollectionWorld::text(e, "Number"), std::to_string(i + 1));
            EXPECT_EQ(CollectionWorld::text(e, "Title"), test::creatureName(shoku[i]));
        }
        // Num is left at the number the next entry would get: 3 after two entries, and 1 when none
        // was made.
        EXPECT_EQ(b.Num, int(c.entries) + 1);
    }
}

TEST(MemoryContentsTest, FedCreatureNameOrNoneAndThePictureOfTheCreatureObtained) {
    MemoryWorld w;
    // The second number of a record is the creature fed, with 0 for none. The picture follows the
    // first number, so the record 30, 4 shows picture 30 beside the name of creature 4.
    w.record(12, 0);
    w.record(30, 4);
    w.record(test::kNoCreaturePicture, 0);
    w.log(10).onStateBegin();
    ASSERT_EQ(w.entries(), (Strings{"0", "1", "2"}));
    EXPECT_EQ(CollectionWorld::text(w.entryAt(0), "Count"), "なし");
    EXPECT_EQ(CollectionWorld::picture(w.entryAt(0)), "creatures/12.png");
    EXPECT_EQ(CollectionWorld::text(w.entryAt(1), "Count"), "触手4");
    EXPECT_EQ(CollectionWorld::picture(w.entryAt(1)), "creatures/30.png");
    EXPECT_EQ(CollectionWorld::picture(w.entryAt(2)), "");
}

TEST(MemoryContentsTest, ReopeningClearsTheOldEntries) {
    MemoryWorld w;
    w.record(1, 0);
    w.record(2, 0);
    auto& b = w.log(5);
    b.onStateBegin();
    w.t.frame();
    UserData::listOfMemory(w.t.engine).GetShokuMemorysList()->pop_back();
    // The same behaviour runs a second time with one record fewer. Numbering must start over, so
    // the remaining entry is "0" again rather than continuing from the first run.
    b.onStateBegin();
    w.t.frame();
    EXPECT_EQ(w.entries(), Strings{"0"});
    EXPECT_EQ(w.list->children().size(), 1u);
}

struct SeedWorld : CollectionWorld {
    ParameterContainer* seed = nullptr;
    RichText* kind = nullptr;
    Image* picture = nullptr;
    SeedWorld() {
        seed = &scene->createObject("Seed").addComponent<ParameterContainer>();
        // The parameter is added up front because feeding binds a reference to it.
        seed->addInt("ItemID");
        kind = &scene->createObject("Kind").addComponent<RichText>();
        picture = entry->findChild("Picture")->getComponent<Image>();
    }
    ScrollContentsSeed& feeding(int maxcon) {
        auto& b = add<ScrollContentsSeed>();
        b.Maxcon = maxcon;
        b.conTemplate = entry;
        b.NoItem = none;
        b.parentcon = list;
        b.ItemIDParameter = intRef(seed, "ItemID");
        b.ParameterContainer = counts;
        b.UIParameter = intRef(graph, "Selected");
        b.SpritesTentacleList = creatures;
        b.impoter = importer;
        // This image belongs to the template, not to a copy, yet every entry has to end up with
        // its own creature's picture.
        b.targetimage = picture;
        b.Textkind = kind;
        return b;
    }
};

// Ids come in families of eight, the first three of them basic: 1 to 8, 9 to 16 and 17 to 24. An
// entry needs a count above zero, an id below Maxcon, and a basic family other than the seed's,
// whose own family must be basic too.
TEST(ScrollContentsSeedTest, ListsHeldCreaturesThatCombineWithTheSeedAndSelectsTheFirst) {
    struct Case {
        const char* what;
        int seedId, maxcon;
        std::vector<std::pair<int, int>> held;  // id, count
        Strings entries;                        // "None" for the placeholder
        int selected;
        const char* family;
    };
    const Case cases[] = {
        {"only its own family held", 3, 49, {{1, 2}, {8, 1}}, {"None"}, 0, "蟲"},
        {"other basic families held", 3, 49, {{2, 1}, {12, 1}, {20, 3}, {41, 1}}, {"12", "20"}, 12, "蟲"},
        // Synthesis combines only two different basic families: nothing else is offered.
        {"only combined families held", 3, 49, {{30, 1}, {41, 2}}, {"None"}, 0, "蟲"},
        {"a seed of a combined family", 44, 49, {{3, 1}, {19, 1}, {30, 1}}, {"None"}, 0, "魔物"},
        {"none or fewer than one", 12, 49, {{1, 0}, {2, -2}, {20, 0}}, {"None"}, 0, "植物"},
        {"ids end before Maxcon", 12, 20, {{20, 1}, {19, 1}, {3, 1}}, {"3", "19"}, 3, "植物"},
        {"no ids", 3, 1, {{12, 1}}, {"None"}, 0, "蟲"},
        {"no ids below zero", 3, -5, {{12, 1}}, {"None"}, 0, "蟲"},
    };
    for (const Case& c : cases) {
        SeedWorld w;
        w.seed->setInt("ItemID", c.seedId);
        for (auto [id, count] : c.held) w.counts->setInt("Item" + std::to_string(id), count);
        auto& b = w.feeding(c.maxcon);
        b.onStateBegin();
        EXPECT_EQ(w.entries(), c.entries) << c.what;
        // 0 means that no creature is selected, which goes together with the placeholder being the
        // only entry.
        EXPECT_EQ(w.graph->getInt("Selected"), c.selected) << c.what;
        EXPECT_EQ(w.kind->text, c.family) << c.what;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            // The placeholder is no creature, so there is no picture to compare.
            if (c.entries[i] == "None") continue;
            EXPECT_EQ(CollectionWorld::picture(w.entryAt(i)), "creatures/" + c.entries[i] + ".png") << c.what;
        }
    }
}

TEST(ScrollContentsSeedTest, ReopeningClearsTheListAndResetsTheSelection) {
    SeedWorld w;
    w.seed->setInt("ItemID", 3);
    w.counts->setInt("Item12", 1);
    auto& b = w.feeding(49);
    b.onStateBegin();
    w.t.frame();
    ASSERT_EQ(w.entries(), Strings{"12"});
    ASSERT_EQ(w.graph->getInt("Selected"), 12);
    // The creature was fed away: nothing is left to feed.
    w.counts->setInt("Item12", 0);
    b.onStateBegin();
    w.t.frame();
    EXPECT_EQ(w.entries(), Strings{"None"});
    // If the selection stayed at 12, the screen would go on pointing at a creature that is no
    // longer held.
    EXPECT_EQ(w.graph->getInt("Selected"), 0);
}

TEST(ClearingTest, DestoryContentsAndKillChildRemoveEveryChildAtTheEndOfTheFrame) {
    // One body serves both classes: DestoryContents is a command started by onEnter, KillChild a
    // behaviour started by onStateBegin, and the outcome must be the same.
    for (bool command : {true, false}) {
        CollectionWorld w;
        GameObject& nested = w.scene->createObject("a", w.list);
        w.scene->createObject("inner", &nested);
        w.scene->createObject("b", w.list);
        if (command) {
            auto& c = w.add<DestoryContents>();
            c.parentcon = w.list;
            c.onEnter();
        } else {
            auto& b = w.add<KillChild>();
            b.Parent = w.list;
            b.onStateBegin();
        }
        // The list has two direct children; "inner" hangs under "a" and is not counted. Both are
        // still there after the call, so code running in the same frame must expect to find them.
        EXPECT_EQ(w.list->children().size(), 2u) << "removed only at the end of the frame";
        w.t.frame();
        EXPECT_TRUE(w.list->children().empty()) << command;
        EXPECT_FALSE(w.list->pendingDestroy()) << "the list itself stays";
    }
}

}  // namespace
}  // namespace hm
