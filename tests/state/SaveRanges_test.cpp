// Saves that read back whole but hold values the game's data model does not allow, played on the shipped
// game: each value is brought into range before the game uses it, with a warning naming its key, and an
// export carrying such values is not imported.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <functional>

#include "app/HeadlessRunner.h"
#include "platform/params/ParameterContainer.h"
#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// save.db in `folder` from the frozen save (level 3, five seeds, saved 2026-01-01T09:06:43Z), then `sql`.
void makeSave(const fs::path& folder, const std::string& sql) {
    fs::create_directories(folder);
    sqlite3* db = nullptr;
    // An assertion here leaves only this helper, not the calling test, which would go on without a
    // usable save.
    ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &db), SQLITE_OK);
    const std::string frozen = test::readFile(fs::path(HOLLOWMERE_SOURCE_DIR) / "tests/state/saves/format1.sql");
    // The order matters: the frozen text creates the rows that the case's updates then change.
    for (const std::string& text : {frozen, sql}) {
        char* err = nullptr;
        // A failed statement is recorded without leaving the function, so the message is still
        // freed and the database still closed.
        EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
    }
    sqlite3_close(db);
}

// Builds one update that replaces a single member inside an entry's JSON. The value passes through
// json(), so 57 is stored as a number and null as a JSON null, not as text. The closing semicolon
// lets several results be joined, as the first case does. Arguments are pasted in unescaped and
// must not hold a single quote.
std::string setIn(const char* key, const char* path, const std::string& value) {
    return fmt::format("UPDATE entries SET value = json_set(value, '{}', json('{}')) WHERE key = '{}';", path, value, key);
}

// Boots on the prepared save and plays one frame, so by the time a test looks, the values have
// been brought into range and the catch-up for the time away has run. The memory log is declared
// before the runner so that it is already listening during the boot, when the warnings come.
struct Game {
    Log log;
    MemoryLog logged{log};
    HeadlessRunner runner;
    // Two hours after the save: at level 1 a seed a second would be owed, were the count not held.
    explicit Game(const fs::path& saves) : runner(DateTime::fromCivil(2026, 1, 1, 11, 6, 43), log, 23) {
        log.setStderr(false);
        EXPECT_TRUE(runner.boot(saves));
        runner.frame(1);
    }
    ParameterContainer& container(const char* name) {
        return *runner.engine().findScene("system")->findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
    }
    size_t seeds() { return runner.engine().findAllWithTag("shoku").size(); }
    // Joins the warnings alone, one to a line. Other log levels are left out, so the expected
    // words cannot be found in an error or a plain notice.
    std::string warnings() {
        std::string all;
        for (auto& e : logged.entries())
            if (e.level == LogLevel::Warning) all += e.text + "\n";
        return all;
    }
};

// Each case damages one part of the frozen save, starts the game on it, looks for the exact
// warning, runs its own check if it has one, quits, and then inspects the file that was saved.
// Warnings name a list position: "ObjectList" has the level at 0, the seed count at 1 and the orbs
// at 3, while "TentaclesList" position 2 is Item3.
TEST(SaveRangesTest, EachValueOutOfRangeIsBroughtIntoItWithAWarningNamingItsKey) {
    struct Case {
        const char* what;
        std::string sql;
        const char* warning;
        std::function<void(Game&)> check;
    } cases[] = {
        {"a seed count far below 0 at level 1", setIn("ObjectList", "$[0].Number", "1") + setIn("ObjectList", "$[1].Number", "-2147483648"),
         "\"ObjectList\"[1] current: -2147483648 is below 0, read as 0",
         [](Game& g) {
             // The five saved seeds come back and the two hours away owe what level 1 lets out (three),
             // not a seed a second.
             EXPECT_EQ(g.container("Object").getInt("current"), 3);
             // Five saved seeds plus three owed make eight on the tree, but the count says three:
             // it was read as 0 and only the new drops were added to it.
             EXPECT_EQ(g.seeds(), 8u);
         }},
        {"a seed count above what a tree holds", setIn("ObjectList", "$[1].Number", "2000000"),
         "\"ObjectList\"[1] current: 2000000 is above 100, read as 100",
         [](Game& g) { EXPECT_EQ(g.container("Object").getInt("current"), 100); }},
        {"a tree level past the table", setIn("ObjectList", "$[0].Number", "57"),
         "\"ObjectList\"[0] WoodsLevel: 57 is above 10, read as 10",
         [](Game& g) { EXPECT_EQ(g.container("Object").getInt("WoodsLevel"), 10); }},
        {"a tree level below the first", setIn("ObjectList", "$[0].Number", "-3"),
         "\"ObjectList\"[0] WoodsLevel: -3 is below 1, read as 1",
         [](Game& g) { EXPECT_EQ(g.container("Object").getInt("WoodsLevel"), 1); }},
        {"a holding below 0", setIn("TentaclesList", "$[2].Number", "-5"),
         "\"TentaclesList\"[2] Item3: -5 is below 0, read as 0",
         [](Game& g) { EXPECT_EQ(g.container("Tentacle").getInt("Item3"), 0); }},
        {"orbs below 0", setIn("ObjectList", "$[3].Number", "-2147483648"),
         "\"ObjectList\"[3] Reisyu: -2147483648 is below 0, read as 0",
         [](Game& g) { EXPECT_EQ(g.container("Object").getInt("Reisyu"), 0); }},
        {"a seed of no creature", setIn("SeedList", "$[2].ItemID", "999"),
         "\"SeedList\"[2] ItemID: 999 is no creature (1 to 48); the seed is left out",
         [](Game& g) { EXPECT_EQ(g.seeds(), 4u); }},
        {"a seed fed no creature", setIn("SeedList", "$[0].goseiID", "-7"),
         "\"SeedList\"[0] goseiID: -7 is no creature (1 to 48), read as none", [](Game& g) { EXPECT_EQ(g.seeds(), 5u); }},
        {"a seed growing for ever", setIn("SeedList", "$[1].RESPAWN_TIME", "2147483647"),
         "\"SeedList\"[1] RESPAWN_TIME: 2147483647 is above 31622400, read as 31622400", nullptr},
        {"a seed at no place", setIn("SeedList", "$[3].vector3.x", "null"), "\"SeedList\"[3] vector3: nan is no place, read as 0",
         [](Game& g) {
             // The null is read as a number that is not finite. The seed is kept and moved to 0 on
             // that axis, so no seed may end up without a real position.
             for (GameObject* seed : g.runner.engine().findAllWithTag("shoku")) EXPECT_TRUE(std::isfinite(seed->worldPosition().x));
         }},
        {"a harvest of no creature",
         "UPDATE entries SET value = '[{\"shokuID\":0,\"goseiID\":0},{\"shokuID\":5,\"goseiID\":0}]' WHERE key = 'MemoryList';",
         "\"MemoryList\"[0] shokuID: 0 is no creature (1 to 48); the entry is left out", nullptr},
        {"a harvest log past its length",
         "UPDATE entries SET value = (SELECT json_group_array(json('{\"shokuID\":5,\"goseiID\":0}')) FROM "
         "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 61) SELECT i FROM n)) WHERE key = 'MemoryList';",
         "\"MemoryList\": 61 entries, more than the log keeps; the newest 60 are kept", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder saves;
        makeSave(saves.path(), c.sql);
        {
            // The inner scope ends the game before the file is inspected, so what is read is the
            // state after quitting and nothing still holds the save.
            Game g(saves.path());
            EXPECT_NE(g.warnings().find(c.warning), std::string::npos) << g.warnings();
            // A value out of range is repaired and play goes on, so it counts as a warning and
            // never as an error.
            EXPECT_EQ(g.logged.count(LogLevel::Error), 0);
            EXPECT_LE(g.seeds(), 100u);
            if (c.check) c.check(g);
            g.runner.quit();
        }
        // What the game saved back is in range: the next start has nothing to bring into it.
        SaveStore store;
        // The limits are taken from the shipped content, so the inspection judges the file by the
        // data the game was played with.
        declareSaveLayout(store, SaveLimits::ofContent(ContentFolder()));
        const SaveStore::Inspection in = store.inspect(saves / "save.db");
        // Being whole and being in range are separate findings: a save can read back completely
        // and still list values out of range, so both are checked.
        EXPECT_TRUE(in.whole());
        // The message is only evaluated when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(in.outOfRange.empty()) << in.outOfRange.front();
    }
}

// Exporting such a save is allowed, importing it is not. Import does not quietly correct the value
// as a game start does: it refuses the whole file and leaves the player's save alone.
TEST(SaveRangesTest, AnExportHoldingAValueOutOfRangeIsNotImported) {
    test::TempFolder dir;
    // Two saves from the same frozen text: "crafted" has one seed count at the bottom of the int
    // range, "mine" is unchanged and stands for the player's own.
    makeSave(dir / "crafted", setIn("ObjectList", "$[1].Number", "-2147483648"));
    makeSave(dir / "mine", "");
    Log log;
    MemoryLog logged{log};
    log.setStderr(false);
    SaveStore store;
    declareSaveLayout(store, SaveLimits::ofContent(ContentFolder()));
    std::string why;
    // Export and inspection take a file path, so both work before this store has opened a folder.
    ASSERT_TRUE(store.exportSave(dir / "crafted" / "save.db", dir / "crafted.txt", why)) << why;
    const SaveStore::Inspection crafted = store.inspect(dir / "crafted" / "save.db");
    ASSERT_EQ(crafted.outOfRange.size(), 1u);
    EXPECT_EQ(crafted.outOfRange.front(), "\"ObjectList\"[1] current: -2147483648 is below 0, read as 0");

    ManualClock clock{DateTime::fromCivil(2026, 1, 2, 0, 0, 0)};
    // Has to come before open, since it decides whether opening makes a backup.
    store.setBackUpOnOpen(false);
    ASSERT_TRUE(store.open(dir / "mine", clock, log));
    // Taken after opening, so that anything opening does to this older-format save is not mistaken
    // for an effect of the import.
    const std::string before = store.inspect(dir / "mine" / "save.db").json;
    EXPECT_FALSE(store.importFrom(dir / "crafted.txt", why));
    EXPECT_NE(why.find("holds values the game cannot use: \"ObjectList\"[1] current: -2147483648 is below 0"),
              std::string::npos)
        << why;
    store.close();
    EXPECT_EQ(store.inspect(dir / "mine" / "save.db").json, before);
    // A refused import must not leave its working file beside the save either.
    EXPECT_FALSE(fs::exists(dir / "mine" / "save.db.import"));
}

}  // namespace
}  // namespace hm
