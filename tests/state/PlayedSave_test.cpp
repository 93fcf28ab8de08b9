// A save played by the pacing simulator comes out as it always has, value for value and byte for byte:
// how the records reach the file may change, what the file holds may not.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/save/SaveStore.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::array<std::string, 3>>;

// Returns every entry as key, kind and value text. The frozen table and the played save both pass
// through it, and ordering by key lets the test compare them index by index, whatever order the
// rows were written in.
Rows rowsOf(sqlite3* db) {
    Rows rows;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM entries ORDER BY key", -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::array<std::string, 3> row;
        // The length comes from the column's byte count, so a value with a zero byte inside is
        // compared whole instead of being cut there.
        for (int c = 0; c < 3; ++c)
            row[size_t(c)].assign(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), size_t(sqlite3_column_bytes(st, c)));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows;
}

// Plays two simulated days with a fixed seed and a fixed start time, so that a difference from the
// stored rows comes from changed code and not from chance or the real clock.
TEST(PlayedSaveTest, APlayedSaveHoldsExactlyWhatTheGameHasAlwaysWritten) {
    test::TempFolder dir;
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine({"simulate", "eager", "--days", "2", "--seed", "3", "--now", "2026-05-01T08:00:00Z", "--out",
                              (dir / "out").string(), "--save-dir", (dir / "saves").string()},
                             out, err),
              0)
        << err.str();

    sqlite3* frozen = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &frozen), SQLITE_OK);
    // The table is created here in front of the fixture's text, so played.sql must not create it
    // itself.
    const std::string sql = "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);" +
                            test::readFile(fs::path(HOLLOWMERE_SOURCE_DIR) / "tests/state/saves/played.sql");
    ASSERT_EQ(sqlite3_exec(frozen, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(frozen);
    const Rows want = rowsOf(frozen);
    sqlite3_close(frozen);

    sqlite3* played = nullptr;
    // Opened read-only, so that checking the file cannot change it. The simulator saves in a
    // folder named after the profile, hence "eager" below the save folder.
    ASSERT_EQ(sqlite3_open_v2((dir / "saves" / "eager" / SaveStore::kFileName).c_str(), &played, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const Rows got = rowsOf(played);
    sqlite3_stmt* st = nullptr;
    // The format number is kept in the database header and not in the entries table, so the row
    // comparison would not notice a change to it.
    ASSERT_EQ(sqlite3_prepare_v2(played, "PRAGMA user_version", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), SaveStore::kFormatVersion);
    sqlite3_finalize(st);
    sqlite3_close(played);

    // A differing count has to stop the test here, because the loop indexes both lists by the size
    // of one.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i][0]);
        EXPECT_EQ(got[i][0], want[i][0]);
        EXPECT_EQ(got[i][1], want[i][1]);
        EXPECT_TRUE(got[i][2] == want[i][2]) << "stored:\n" << got[i][2] << "\nwanted:\n" << want[i][2];
    }
}

}  // namespace
}  // namespace hm
