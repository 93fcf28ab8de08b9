// Save formats on the shipped game: a frozen save of an older format is brought up to date and plays
// on; a save of a newer format is refused and left exactly as it was; a record with a member missing
// takes that member's default.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "app/HeadlessRunner.h"
#include "platform/save/SaveStore.h"
#include "state/TempFolder.h"
#include "state/UserData.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// Builds save.db in `folder` from a frozen fixture, then runs `sql` on it.
void makeSave(const fs::path& folder, const std::string& sql = "") {
    fs::create_directories(folder);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &db), SQLITE_OK);
    const std::string frozen = test::readFile(fs::path(HOLLOWMERE_SOURCE_DIR) / "tests/state/saves/format1.sql");
    for (const std::string& text : {frozen, sql}) {
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
    }
    sqlite3_close(db);
}

int formatOf(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    int v = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

struct Game {
    Log log;
    MemoryLog logged{log};
    HeadlessRunner runner;
    Game(const fs::path& saves) : runner(DateTime::fromCivil(2026, 1, 1, 9, 7, 0), log, 41) {
        log.setStderr(false);
        EXPECT_TRUE(runner.boot(saves));
        runner.frame(0);
    }
    int level() {
        return runner.engine().findScene("system")->findByPath("/Containers/Object")->getComponent<ParameterContainer>()->getInt(
            "WoodsLevel");
    }
    bool saidLine(const std::string& words) {
        for (auto& e : logged.entries())
            if (e.text.find(words) != std::string::npos) return true;
        return false;
    }
};

TEST(SaveFormatTest, EachFormatMeetsItsRule) {
    struct Case {
        const char* what;
        std::string sql;
        int levelAfter;        // 1: a new game (the save was not taken)
        int formatAfter;       // of save.db once the game has quit
        bool fileUntouched;    // byte for byte
        const char* logWords;  // a line the player's log must hold
        bool saves;            // whether this run saves (else it says why, and each save fails)
    } cases[] = {
        {"format 1, frozen", "", 3, SaveStore::kFormatVersion, false, "brought from save format 1 to 2", true},
        {"a newer format",
         "PRAGMA user_version=3; UPDATE entries SET value = replace(value, '\"Number\"', '\"Number\":0,\"Colour\"') "
         "WHERE key = 'ObjectList'",
         1, 3, true, "was made by a newer version of the game (save format 3; this one reads up to 2)", false},
        {"this format with members missing",
         "PRAGMA user_version=2; UPDATE entries SET value = replace(value, ',\"OnContents\":false}', '}') "
         "WHERE key = 'TentaclesList'; UPDATE entries SET value = replace(value, '\"goseiID\":0,', '') WHERE key = 'SeedList'",
         3, SaveStore::kFormatVersion, false, "OnContents: missing, and ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder saves;
        makeSave(saves.path(), c.sql);
        const std::string before = test::readFile(saves / "save.db");
        {
            Game g(saves.path());
            EXPECT_EQ(g.level(), c.levelAfter);
            EXPECT_TRUE(g.saidLine(c.logWords)) << c.logWords;
            if (c.levelAfter == 3) {
                EXPECT_EQ(g.runner.engine().findAllWithTag("shoku").size(), 5u);
                EXPECT_EQ(UserData::listOfSeed(g.runner.engine()).GetSceneObjectSeedsList()->size(), 5u);
            }
            EXPECT_EQ(g.runner.saveStore().savingOff().empty(), c.saves);
            g.runner.quit();
            if (c.saves) EXPECT_EQ(g.logged.count(LogLevel::Error), 0);
            else EXPECT_GT(g.runner.saveStore().failedSaves(), 0);
        }
        EXPECT_EQ(formatOf(saves / "save.db"), c.formatAfter);
        if (c.fileUntouched) EXPECT_EQ(test::readFile(saves / "save.db"), before);
        int kept = 0;
        for (auto& e : fs::directory_iterator(saves.path()))
            if (e.path().filename().string().find("unreadable") != std::string::npos) ++kept;
        EXPECT_EQ(kept, 0) << "nothing is put aside";
        // The next start reads the file as it is left, with nothing to bring up to date.
        if (c.formatAfter == SaveStore::kFormatVersion) {
            Game again(saves.path());
            EXPECT_EQ(again.level(), 3);
            EXPECT_FALSE(again.saidLine("brought from save format"));
            EXPECT_FALSE(again.saidLine("missing"));
            EXPECT_EQ(again.logged.count(LogLevel::Error), 0);
        }
    }
}

}  // namespace
}  // namespace hm
