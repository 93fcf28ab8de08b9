/*
 * Tests the registry that holds the rows of the game's tables, answers lookups by key and picks
 * texts by language. The first tests fill its lists by hand and need no engine. The ImporterScene
 * tests build a real scene over a temporary folder, where the sheet components read their files
 * and the registry copies the rows from the sheets it names. They also cover tables that are
 * broken, missing or without rows.
 */
#include "data/MasterDataImporter.h"

#include <gtest/gtest.h>

#include "data/TempDir.h"
#include "platform/core/ContentFolder.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// Makes a row with nothing but its key set, for the row types keyed by Id. Tree levels are keyed
// by Level and have their own helper below.
template <class Row>
Row make(int id) {
    Row r;
    r.Id(id);
    return r;
}

tentaclesData creature(int id, std::string name) {
    auto r = make<tentaclesData>(id);
    r.Name(std::move(name));
    return r;
}

woodsData level(int lv, int seeds) {
    woodsData r;
    r.Level(lv);
    r.Shokusyu(seeds);
    return r;
}

UIData text(int id, std::string ja, std::string zh, std::string en) {
    UIData r;
    r.Id(id);
    r.Ja(std::move(ja));
    r.Zh(std::move(zh));
    r.En(std::move(en));
    return r;
}

TEST(MasterDataImporter, LooksUpTheFirstRowWithTheKey) {
    MasterDataImporter registry;
    registry.tentaclesLists = {creature(1, "one"), creature(2, "first two"), creature(2, "second two"), creature(48, "last")};
    // The levels are out of order and level 3 is there twice, so taking the row by position or
    // taking the last match would give a wrong count below.
    registry.woodsLists = {level(1, 3), level(3, 5), level(2, 4), level(3, 99)};
    registry.StorysLists = {make<StorysData>(1)};
    registry.memosLists = {make<memosData>(1)};
    registry.SpritsLists = {make<SpritsData>(7)};

    EXPECT_EQ(registry.Gettentacles(2)->Name(), "first two");
    // The pointer leads into the vector itself, so it holds only until the list is cleared or has
    // to grow.
    EXPECT_EQ(registry.Gettentacles(2), &registry.tentaclesLists[1]) << "the registry's own row, not a copy";
    EXPECT_EQ(registry.Gettentacles(0), nullptr);
    EXPECT_EQ(registry.Gettentacles(49), nullptr);
    // By level, wherever the row stands, and the earlier of two.
    EXPECT_EQ(registry.Getwoods(2)->Shokusyu(), 4);
    EXPECT_EQ(registry.Getwoods(3)->Shokusyu(), 5);
    EXPECT_EQ(registry.Getwoods(4), nullptr);
    EXPECT_NE(registry.GetStorys(1), nullptr);
    EXPECT_NE(registry.Getmemos(1), nullptr);
    EXPECT_NE(registry.GetSprits(7), nullptr);
    // The only spirit row has id 7 and stands first in the list. Asking for 1 must find nothing,
    // which shows that the id is compared and not the position.
    EXPECT_EQ(registry.GetSprits(1), nullptr);
    EXPECT_EQ(&registry.GetwoodsLists(), &registry.woodsLists);
}

TEST(MasterDataImporter, SelectsTextsByLanguageWithoutFallingBack) {
    MasterDataImporter registry;
    registry.UILists = {text(1, "木", "树", "Tree"), text(2, "収穫", "收获", "")};
    // Zh is left unset, so this row also serves as the tutorial text with an empty Chinese cell.
    registry.tutorialLists.push_back([] {
        tutorialData r;
        r.Id(2);
        r.Ja("はじめに");
        r.En("First");
        return r;
    }());

    struct Case {
        setlanguage language;
        int id;
        std::string ui, tutorialText;
    };
    // One textID drives both selections, though the two lists hold different ids: 1 exists only
    // among the UI texts, 2 in both. Unlike DisplayWord, which keeps the Japanese word, an empty
    // cell, an unknown id or a language value outside the enum gives an empty string.
    const Case cases[] = {
        {setlanguage::日本語, 1, "木", ""},
        {setlanguage::中国語, 1, "树", ""},
        {setlanguage::英語, 1, "Tree", ""},
        {setlanguage::英語, 2, "", "First"},   // an empty English cell stays empty
        {setlanguage::中国語, 2, "收获", ""},   // and so does an empty Chinese one
        {setlanguage::日本語, 9, "", ""},       // no such row
        {setlanguage(3), 1, "", ""},            // no such language
        {setlanguage(-1), 9, "", ""},
    };
    for (const Case& c : cases) {
        registry.SetLanguage = c.language;
        registry.textID = c.id;
        EXPECT_EQ(registry.UISelect(), c.ui) << int(c.language) << "/" << c.id;
        EXPECT_EQ(registry.textID, c.id) << "a selection leaves textID as written";
        EXPECT_EQ(registry.tutorialSelect(), c.tutorialText) << int(c.language) << "/" << c.id;
    }
}

struct ImporterScene : ::testing::Test {
    test::TempDir dir;
    test::TestEngine t;
    // Members are initialised in the order they are declared, so dir has to stand above this line.
    ContentFolder folder{dir.path.string()};
    MasterDataImporter* registry = nullptr;
    tentacles* creatures = nullptr;
    woods* levels = nullptr;

    // The folder must be known to the engine before any scene is built, since the sheets look up
    // their files through it when they wake.
    void SetUp() override { t.engine.provide<ContentFolder>(&folder); }

    // The importer first, the sheets on a later object: the registry must not depend on wake order.
    void build(bool nameSheets = true) {
        t.engine.buildScene("system", [&](Scene& scene) {
            auto& importer = scene.createObject("Importer");
            registry = &importer.addComponent<MasterDataImporter>();
            auto& sheets = scene.createObject("Sheets");
            creatures = &sheets.addComponent<tentacles>();
            // The path is set after the component has been added, and the rows still load, so
            // waking must come only after this callback has set everything.
            creatures->csvFile = "tables/tentacles.csv";
            levels = &sheets.addComponent<woods>();
            levels->csvFile = "tables/woods.csv";
            if (nameSheets) {
                registry->tentaclesDataBase = creatures;
                registry->woodsDataBase = levels;
            }
        });
    }
};

TEST_F(ImporterScene, FillsTheRegistryFromTheTableFilesWhenItWakes) {
    dir.write("tables/tentacles.csv", "id,color,type,rare,name,information,folver\n2,black,mushi,1,b,,\n1,black,mushi,2,a,,\n");
    dir.write("tables/woods.csv", "level,reishu,tap,graphic,shokusyu,timeunder,timeupper,rare,respawntime\n1,10,1,1,3,5,9,0,20\n");
    build();
    ASSERT_EQ(registry->tentaclesLists.size(), 2u);
    EXPECT_EQ(registry->tentaclesLists[0].Id(), 2) << "file order kept";
    EXPECT_EQ(registry->Gettentacles(1)->Rare(), 2);
    EXPECT_EQ(registry->Getwoods(1)->Respawntime(), 20);
    // The scene names no UI sheet. That leaves the list empty and, as the next line checks, is not
    // an error.
    EXPECT_TRUE(registry->UILists.empty());
    EXPECT_EQ(t.logged.count(LogLevel::Error), 0);

    // The authoring actions: CreateList appends without clearing; ClearList empties everything.
    registry->CreateList();
    // The two rows read at waking are followed by the same two again. Lookups take the first
    // match, so creature 2 still resolves to the row at index 0.
    EXPECT_EQ(registry->tentaclesLists.size(), 4u);
    EXPECT_EQ(registry->Gettentacles(2), &registry->tentaclesLists[0]);
    EXPECT_EQ(registry->woodsLists.size(), 2u);
    registry->ClearList();
    EXPECT_EQ(registry->Gettentacles(1), nullptr);
    EXPECT_EQ(registry->Getwoods(1), nullptr);
}

TEST_F(ImporterScene, ABrokenTableGivesNoRowsAndLogsWhere) {
    dir.write("tables/tentacles.csv", "id,color,type,rare,name,information,folver\n1,black,mushi,x,a,,\n");
    build();
    EXPECT_TRUE(creatures->dataArray.empty());
    // One bad cell drops the whole table, not just its row, so the registry never holds a partly
    // read sheet.
    EXPECT_TRUE(registry->tentaclesLists.empty());
    EXPECT_TRUE(t.logged.contains("tables/tentacles.csv:2: column 4 (rare): 'x' is not a whole number", LogLevel::Error));
    // This test writes no woods file, so the second sheet fails to open and logs an error of its
    // own. One failing sheet doesn't keep the other from reporting.
    EXPECT_TRUE(t.logged.contains("tables/woods.csv: the file cannot be opened", LogLevel::Error));
}

TEST_F(ImporterScene, ARegistryNamingNoSheetKeepsItsAuthoredLists) {
    dir.write("tables/tentacles.csv", "id,color,type,rare,name,information,folver\n");
    dir.write("tables/woods.csv", "level,reishu,tap,graphic,shokusyu,timeunder,timeupper,rare,respawntime\n");
    t.engine.buildScene("system", [&](Scene& scene) {
        registry = &scene.createObject("Importer").addComponent<MasterDataImporter>();
        // The list is filled before the registry wakes, so finding the row afterwards proves that
        // waking doesn't clear it.
        registry->woodsLists = {level(1, 3)};
    });
    EXPECT_EQ(registry->Getwoods(1)->Shokusyu(), 3);
    // A sheet with a header and no rows loads as an empty array.
    build();
    EXPECT_TRUE(creatures->dataArray.empty());
    // Covers both scenes built in this test: neither a registry without sheets nor a table with
    // only its header logs an error.
    EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace hm
