/*
 * Drives SaveStore against real SQLite files in a temporary folder: values are saved, the store is
 * closed or dropped, and another store or a plain SQLite connection reads the same save.db back.
 * The store must be told its keys and their types before it is opened, because opening is when an
 * existing file is checked, repaired, moved aside or backed up. The tests cover each of those
 * outcomes, then locking between two copies, the choice of backups and the skipping of unchanged
 * entries. A manual clock fixes the time stamps that go into file names, and a captured log shows
 * how often and how loudly the store spoke.
 */
#include "platform/save/SaveStore.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "platform/basics/Math.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// A record with one member of each kind the lists are tested with. The store sees it only through
// fields().
struct Sample {
    int count = 0;
    bool flag = false;
    float ratio = 0;
    std::string label;
    Vector3 where;
    DateTime when;
    // The one description of the record. The visitor gets each name with a reference to its
    // member, so the same function serves for writing and for reading. The strings are the names
    // stored in the file: changing one makes older saves report the member as missing.
    template <class F> void fields(F& f) {
        f("count", count);
        f("flag", flag);
        f("ratio", ratio);
        f("label", label);
        f("where", where);
        f("when", when);
    }
};

// Samples that differ only in their count.
std::vector<Sample> counts(std::initializer_list<int> values) {
    // The count alone tells these samples apart, so a test can recognise which save it is looking
    // at by a number.
    std::vector<Sample> out;
    for (int v : values) out.push_back(Sample{v, false, 0, "", {}, {}});
    return out;
}

// The store is declared but not opened, so a test can add declarations or prepare a file first.
// The clock and the log come before it and are destroyed after it, as open() is given both.
struct SaveStoreTest : ::testing::Test {
    test::TempFolder dir;
    // Stands still until a test moves it. Its time, down to the 1234567 ticks, reappears in the
    // names of files moved aside and of backups.
    ManualClock clock{DateTime::fromCivil(2026, 4, 5, 6, 7, 8, 1234567)};
    Log log;
    MemoryLog logged{log};
    SaveStore store;

    SaveStoreTest() {
        // Many of these tests provoke errors on purpose; they are read from the memory log and
        // need not reach the terminal.
        log.setStderr(false);
        store.declareList<Sample>("Samples");
        store.declareDateTime("When");
    }
    fs::path file() const { return dir / "save.db"; }
    // Runs SQL on the save file with a connection of its own.
    void sql(const std::string& text) {
        sqlite3* db = nullptr;
        // Creates the file when there is none, which is how tests build a save by hand. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
};

TEST_F(SaveStoreTest, ListsAndTimesRoundTripToTheTickByFieldName) {
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    EXPECT_FALSE(store.hasKey("Samples"));
    // Values at the edges: a time one tick past a full second, the latest time of year 9999, the
    // smallest int (written as a subtraction because its positive form does not fit an int), and
    // floats that must come back exactly.
    std::vector<Sample> out = {
        {7, true, 0.1f, "七", {1.5f, -2.25f, 0}, DateTime::fromCivil(2026, 1, 1, 0, 0, 0, 1)},
        {-2147483647 - 1, false, -3e-8f, "", {0, 0, 0}, DateTime::fromCivil(9999, 12, 31, 23, 59, 59, 9999999)},
    };
    ASSERT_TRUE(store.saveList("Samples", out));
    std::vector<Sample> empty;
    // A key does not have to be declared to be saved, and an empty list is a value: the key exists
    // afterwards, unlike one never written.
    ASSERT_TRUE(store.saveList("Nothing", empty));
    const DateTime when = DateTime::fromCivil(2026, 3, 14, 15, 9, 26, 5358979);
    ASSERT_TRUE(store.saveDateTime("When", when));
    store.close();

    // A new store on the same file reads back the same values.
    SaveStore again;
    // Only the list is declared in this store. The time is read back further down all the same.
    again.declareList<Sample>("Samples");
    ASSERT_TRUE(again.open(dir.path(), clock, log));
    std::vector<Sample> in;
    ASSERT_TRUE(again.loadList("Samples", in));
    ASSERT_EQ(in.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(in[i].count, out[i].count);
        EXPECT_EQ(in[i].flag, out[i].flag);
        // Compared exactly, not within a tolerance: the written decimal must lead back to the same
        // float.
        EXPECT_EQ(in[i].ratio, out[i].ratio);
        EXPECT_EQ(in[i].label, out[i].label);
        EXPECT_EQ(in[i].where, out[i].where);
        EXPECT_EQ(in[i].when, out[i].when);
    }
    EXPECT_TRUE(again.hasKey("Nothing"));
    // Three stale elements go in, so loading an empty list has to clear the vector and not merely
    // add nothing to it.
    in.resize(3);
    ASSERT_TRUE(again.loadList("Nothing", in));
    EXPECT_TRUE(in.empty());
    DateTime back;
    ASSERT_TRUE(again.loadDateTime("When", back));
    EXPECT_EQ(back, when);
    // A load that finds no key returns false and leaves its argument alone, so back still holds
    // the earlier time.
    EXPECT_FALSE(again.loadDateTime("Missing", back));
    EXPECT_EQ(back, when);
    EXPECT_EQ(logged.count(LogLevel::Error), 0);

    // Stored by field name, time stamps as ticks.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'Samples'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The text belongs to the statement, so it is parsed before the statement is finalized.
    auto stored = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Holds only if the float is written by its short decimal. 0.1f widened to a double is about
    // 0.1000000015 and would not equal 0.1.
    EXPECT_EQ(stored[0]["ratio"], 0.1);
    EXPECT_EQ(stored[0]["where"]["y"], -2.25);
    EXPECT_EQ(stored[0]["when"], out[0].when.ticks);
}

TEST_F(SaveStoreTest, ATransactionLandsWholeOrNotAtAll) {
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    std::vector<Sample> one = counts({1});
    ASSERT_TRUE(store.saveList("Samples", one));

    // The file already holds one sample, so after the rollback a list of one proves that the old
    // value stands, and the absent time proves that the second write of the transaction went with
    // the first.
    ASSERT_TRUE(store.begin());
    std::vector<Sample> two = counts({2, 3});
    store.saveList("Samples", two);
    store.saveDateTime("When", clock.utcNow());
    store.rollback();
    std::vector<Sample> in;
    ASSERT_TRUE(store.loadList("Samples", in));
    EXPECT_EQ(in.size(), 1u);
    EXPECT_FALSE(store.hasKey("When"));

    // The same two writes as before, this time committed, so the only difference between the
    // outcomes is the commit.
    ASSERT_TRUE(store.begin());
    store.saveList("Samples", two);
    store.saveDateTime("When", clock.utcNow());
    ASSERT_TRUE(store.commit());
    ASSERT_TRUE(store.loadList("Samples", in));
    EXPECT_EQ(in.size(), 2u);
    EXPECT_TRUE(store.hasKey("When"));

    // A save cut off before its commit leaves the one before.
    ASSERT_TRUE(store.begin());
    std::vector<Sample> three = counts({4, 5, 6});
    store.saveList("Samples", three);
    // Closing with a transaction open discards it. The three samples never land, and the reopened
    // store finds the two that were committed.
    store.close();
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    ASSERT_TRUE(store.loadList("Samples", in));
    EXPECT_EQ(in.size(), 2u);
    // The transaction ended with the close and does not carry over to the reopened store, so there
    // is nothing to commit.
    EXPECT_FALSE(store.commit());
}

TEST_F(SaveStoreTest, AnUnreadableFileIsMovedAsideNamedInOneErrorAndANewStoreStarts) {
    // Each case makes save.db in a way that does not read back whole.
    struct Case {
        const char* what;
        // Builds the file through the fixture it is handed, so the table of cases needs no
        // captured state. Each case runs in an emptied folder.
        std::function<void(SaveStoreTest&)> make;
        // A part of the expected error that tells this cause from the others, so a file refused
        // for the wrong reason fails the test.
        const char* reason;
    } cases[] = {
        {"garbage", [](SaveStoreTest& t) { test::writeFile(t.file(), std::string(4096, '\x5a') + "garbage"); },
         "not a database"},
        {"text", [](SaveStoreTest& t) { test::writeFile(t.file(), "{\"TentaclesList\": []}\n"); }, "not a database"},
        {"empty file", [](SaveStoreTest& t) { test::writeFile(t.file(), ""); }, "empty"},
        {"other database", [](SaveStoreTest& t) { t.sql("CREATE TABLE scores (n INTEGER)"); }, "no table 'entries'"},
        {"other columns", [](SaveStoreTest& t) { t.sql("CREATE TABLE entries (key TEXT, value BLOB)"); },
         "other columns"},
        {"unknown kind",
         [](SaveStoreTest& t) {
             // The table is exactly the one the store accepts, so the refusal can only come from
             // the row. The cases that follow use the same table for the same reason.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('Samples', 'blob', '[]')");
         },
         "unknown kind"},
        {"not json",
         [](SaveStoreTest& t) {
             // The JSON breaks off after a colon, as a value cut short would.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('Samples', 'list', '[{\"count\": ')");
         },
         "not JSON"},
        {"wrong field type",
         [](SaveStoreTest& t) {
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('Samples', 'list', "
                   "'[{\"count\":\"many\",\"flag\":true,\"ratio\":1,\"label\":\"\",\"where\":{\"x\":0,\"y\":0,\"z\":0},"
                   "\"when\":0}]')");
         },
         "\"Samples\"[0].count: wants a 32-bit integer"},
        {"integer out of range",
         [](SaveStoreTest& t) {
             // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0 and pass for
             // a good count, so the range has to be checked before the conversion.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('Samples', 'list', "
                   "'[{\"count\":4294967296,\"flag\":true,\"ratio\":1,\"label\":\"\",\"where\":{\"x\":0,\"y\":0,\"z\":0},"
                   "\"when\":0}]')");
         },
         "wants a 32-bit integer"},
        {"time stamp of the wrong kind",
         [](SaveStoreTest& t) {
             // The value is valid JSON and the kind is a known one; what is wrong is that this key
             // was declared as a time.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('When', 'list', '[]')");
         },
         "holds a list, wants a datetime"},
        {"negative time stamp",
         [](SaveStoreTest& t) {
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('When', 'datetime', '-5')");
         },
         "wants a time stamp"},
        {"a key that is not UTF-8 text",
         [](SaveStoreTest& t) {
             // The first row is good. The second key ends in the byte FF, which never occurs in
             // UTF-8, and the error has to show it escaped so that the message itself stays
             // readable text.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('When', 'datetime', '0');"
                   "INSERT INTO entries VALUES (CAST(X'4B6579FF' AS TEXT), 'list', '[]')");
         },
         "\"Key\\xFF\": a key or kind that is not UTF-8 text"},
        {"a value nested ten thousand deep",
         [](SaveStoreTest& t) {
             // Ten thousand brackets against a bound of 32. The depth has to be limited before
             // anything walks the value recursively, or the nesting would use up the stack.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('Samples', 'list', '" +
                   std::string(10000, '[') + std::string(10000, ']') + "')");
         },
         "\"Samples\": nested deeper than 32 levels"},
        {"lists without the key that marks a saved game",
         [](SaveStoreTest& t) {
             // Both rows are good by themselves. The save is refused because Samples is declared
             // as the marker and another declared list is present without it.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('Others', 'list', '[]');"
                   "INSERT INTO entries VALUES ('When', 'datetime', '0')");
         },
         "\"Samples\": missing, while the save holds the lists written with it"},
        {"a save format below the first",
         [](SaveStoreTest& t) {
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('When', 'datetime', '0'); PRAGMA user_version=-5");
         },
         "save format -5 is not one the game knows (it reads 1 to 2)"},
        {"a value past the bound",
         [](SaveStoreTest& t) {
             // The size can be worked out: two million zero bytes give four million hex digits,
             // each pair is replaced by the two characters "0,", and "[" and "0]" add three more,
             // so 4000003 bytes.
             t.sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                   "INSERT INTO entries VALUES ('Samples', 'list', '[' || replace(hex(zeroblob(2000000)), '00', '0,') || '0]')");
         },
         "\"Samples\": a value of 4000003 bytes; a save holds at most 1048576 under a key"},
        {"truncated",
         [](SaveStoreTest& t) {
             {
                 // The inner block closes this store before the file is read and cut, so that
                 // everything saved has reached save.db and no connection is open on it.
                 SaveStore s;
                 ASSERT_TRUE(s.open(t.dir.path(), t.clock, t.log));
                 std::vector<Sample> many(2000, Sample{1, true, 0.5f, std::string(40, 'x'), {}, {}});
                 ASSERT_TRUE(s.saveList("Samples", many));
             }
             std::string bytes = test::readFile(t.file());
             // Makes sure the cut below really removes something. Two thousand labels of 40
             // characters alone come to 80000 bytes.
             ASSERT_GT(bytes.size(), 8192u);
             // The beginning of the file stays intact, so it still looks like a database; that the
             // rest is gone shows only when its pages are read.
             test::writeFile(t.file(), bytes.substr(0, 8192));
             t.logged.clear();
         },
         "malformed"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes the file the previous case moved aside. The clock does not move between
        // cases, so a file left there would take the name this case expects.
        for (auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        c.make(*this);
        // Taken before the store touches the file, to prove later that the file moved aside is the
        // same byte for byte.
        const std::string before = test::readFile(file());
        logged.clear();

        SaveStore s;
        s.declareList<Sample>("Samples");
        s.declareList<Sample>("Others");
        s.declareDateTime("When");
        // Samples now marks a full save: a file with other declared lists but without this key is
        // treated as unreadable.
        s.declareMarker("Samples");
        // Opening succeeds although the file was unreadable: the player gets a working empty
        // store, and the error in the log is the only sign.
        ASSERT_TRUE(s.open(dir.path(), clock, log));

        ASSERT_EQ(logged.count(LogLevel::Error), 1);
        const std::string& error = logged.entries().back().text;
        EXPECT_NE(error.find(file().string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The time comes from the fixture's clock, with the colons of the ISO form turned into
        // hyphens so that it can stand in a file name.
        const fs::path aside = dir / "save.db.unreadable-2026-04-05T06-07-08.1234567Z";
        ASSERT_TRUE(fs::exists(aside)) << error;
        EXPECT_EQ(test::readFile(aside), before) << "kept as it was";
        EXPECT_NE(error.find(aside.filename().string()), std::string::npos) << error;
        // A new game: nothing saved, and the new file takes saves.
        EXPECT_FALSE(s.hasKey("Samples"));
        std::vector<Sample> one = counts({1});
        EXPECT_TRUE(s.saveList("Samples", one));
        // The replacement must be a complete save, so that the next start does not move it aside
        // in turn.
        EXPECT_TRUE(s.inspect(file()).whole());
    }
}

// A save someone changed with another tool: what the game did not make is dropped, the entries keep
// their key, and every saved value is kept and written as usual.
TEST_F(SaveStoreTest, ATriggerAViewOrALostKeyIsMendedInPlaceAndNothingSavedIsLost) {
    const std::string table = "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);";
    // Makes a complete record as an SQL string literal, so no warning about missing members can
    // mix with the one expected. Doubled braces are how fmt writes a single one.
    auto sample = [](int count) {
        return fmt::format("'[{{\"count\":{},\"flag\":false,\"ratio\":0,\"label\":\"\",\"where\":{{\"x\":0,\"y\":0,\"z\":0}},"
                           "\"when\":0}}]'", count);
    };
    // Three rows in save format 2. Others is never declared by the stores below, which makes it
    // the witness that rows unknown to the store survive the repair too.
    const std::string rows = "PRAGMA user_version=2; INSERT INTO entries VALUES ('Samples', 'list', " + sample(1) + ");"
                             "INSERT INTO entries VALUES ('Others', 'list', " + sample(5) + ");"
                             "INSERT INTO entries VALUES ('When', 'datetime', '0');";
    struct Case {
        const char* what;
        std::string sql;
        const char* said;
    } cases[] = {
        {"a trigger that deletes the other rows",
         table + rows +
             "CREATE TRIGGER wipe AFTER UPDATE ON entries BEGIN DELETE FROM entries WHERE key <> NEW.key; END;"
             "CREATE TRIGGER \"wipe \"\"too\"\"\" AFTER INSERT ON entries BEGIN DELETE FROM entries WHERE key <> NEW.key; END;",
         "dropped the trigger 'wipe', which the game did not make; dropped the trigger 'wipe \"too\"'"},
        {"a view", table + rows + "CREATE VIEW everything AS SELECT * FROM entries;", "dropped the view 'everything'"},
        {"a table without its key",
         "CREATE TABLE entries (key TEXT, kind TEXT, value TEXT);" + rows +
             "INSERT INTO entries VALUES ('Samples', 'list', " + sample(2) + ");",
         "rebuilt the table of entries, which had lost its unique key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        sql(c.sql);
        logged.clear();
        {
            SaveStore s;
            s.declareList<Sample>("Samples");
            s.declareDateTime("When");
            // The repair happens here, during opening. Saving has to stay on, and the file is not
            // moved aside.
            ASSERT_TRUE(s.open(dir.path(), clock, log));
            EXPECT_EQ(s.savingOff(), "");
            // One warning carries everything that was repaired: the first case drops two triggers,
            // and both must be named in the same message, the second with its quotes intact.
            ASSERT_EQ(logged.entries().size(), 1u);
            EXPECT_EQ(logged.entries().front().level, LogLevel::Warning);
            EXPECT_NE(logged.entries().front().text.find(c.said), std::string::npos) << logged.entries().front().text;
            std::vector<Sample> read;
            ASSERT_TRUE(s.loadList("Samples", read));
            // Of two rows of one key, the one written last.
            EXPECT_EQ(read.at(0).count, std::string(c.what) == "a table without its key" ? 2 : 1);
            // Writes two of the three keys. Had a trigger survived, the first update would have
            // deleted the other rows, and Others would be missing from the inspection below.
            ASSERT_TRUE(s.begin());
            std::vector<Sample> samples = counts({3});
            s.saveList("Samples", samples);
            s.saveDateTime("When", clock.utcNow());
            ASSERT_TRUE(s.commit());
        }
        SaveStore again;
        again.declareList<Sample>("Samples");
        const SaveStore::Inspection in = again.inspect(file());
        ASSERT_TRUE(in.whole());
        // Declared keys come first, then the others in alphabetical order. Only Samples is
        // declared here, so Others and When follow it.
        EXPECT_EQ(in.keys, (std::vector<std::string>{"Samples", "Others", "When"}));
        // 5 is the count in Others, which no store wrote; 3 is the one just saved over Samples.
        EXPECT_NE(in.json.find("\"count\": 5"), std::string::npos) << in.json;
        EXPECT_NE(in.json.find("\"count\": 3"), std::string::npos) << in.json;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // Asks SQLite's own catalogue with a separate connection, so the result does not depend on
        // what the store says it dropped.
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')", -1, &st, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}

// A record with a member missing or one too many still reads: the missing one takes its default.
TEST_F(SaveStoreTest, AMissingOrExtraMemberIsAWarningNotDamage) {
    sql("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO entries VALUES ('Samples', 'list', '[{\"count\":7,\"colour\":\"red\"}]')");
    const std::string before = test::readFile(file());
    const auto in = store.inspect(file());
    EXPECT_TRUE(in.whole());
    // The hand-made file sets no user_version, and such a file is read as the first format.
    EXPECT_EQ(in.version, 1);
    // Five members are missing (flag, ratio, label, where, when) and one, colour, is not known: 5
    // + 1 = 6. The missing ones are listed in the order of fields(), the extra one last.
    ASSERT_EQ(in.warnings.size(), 6u);
    EXPECT_EQ(in.warnings.front(), "\"Samples\"[0].flag: missing");
    EXPECT_EQ(in.warnings.back(), "\"Samples\"[0].colour: no such field");
    EXPECT_EQ(test::readFile(file()), before);

    // Inspection left the file alone; opening the same file must now accept it as well, so the two
    // have to agree on what counts as damage.
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
    std::vector<Sample> read;
    ASSERT_TRUE(store.loadList("Samples", read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].count, 7);
    EXPECT_FALSE(read[0].flag);
    EXPECT_EQ(read[0].label, "");
    EXPECT_GE(logged.count(LogLevel::Warning), 1);
}

// A save holding only a time (the first start writes one before any full save) is no damage.
TEST_F(SaveStoreTest, ATimeWithoutTheMarkedListsIsAWholeSave) {
    store.declareMarker("Samples");
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    ASSERT_TRUE(store.saveDateTime("When", clock.utcNow()));
    // The contents are checked on opening, so the store has to be closed and opened again for the
    // rule about the marker to be applied to this file.
    store.close();
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    EXPECT_TRUE(store.hasKey("When"));
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
    EXPECT_TRUE(store.inspect(file()).whole());
}

// Two copies of the game on one folder: the second reads the save, says so, and never writes it.
TEST_F(SaveStoreTest, ASecondCopyOnTheFolderReadsButNeverWrites) {
    // This store stays open through the first half of the test and holds the right to save in this
    // folder.
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    std::vector<Sample> first = counts({1, 2});
    ASSERT_TRUE(store.saveList("Samples", first));
    EXPECT_TRUE(store.savingOff().empty());

    SaveStore second;
    second.declareList<Sample>("Samples");
    // Opening still returns true. The only difference is that savingOff() gives a reason, so a
    // caller that cares about saving has to ask for it.
    ASSERT_TRUE(second.open(dir.path(), clock, log));
    EXPECT_NE(second.savingOff().find("another copy of the game"), std::string::npos) << second.savingOff();
    std::vector<Sample> read;
    ASSERT_TRUE(second.loadList("Samples", read));
    EXPECT_EQ(read.size(), 2u);
    std::vector<Sample> other = counts({9});
    EXPECT_FALSE(second.saveList("Samples", other));
    EXPECT_FALSE(second.begin());
    // The refused save and the refused begin() both count as failed saves, so a caller can notice
    // that writes are being lost.
    EXPECT_GE(second.failedSaves(), 2);
    EXPECT_NE(second.lastFailure().find("another copy"), std::string::npos);

    // The first copy saves on as before; once it has closed, the next copy may save.
    std::vector<Sample> more = counts({1, 2, 3});
    EXPECT_TRUE(store.saveList("Samples", more));
    // The reader goes first and the writer after it; with both gone, nothing holds the folder when
    // the third store opens.
    second.close();
    store.close();
    SaveStore third;
    third.declareList<Sample>("Samples");
    ASSERT_TRUE(third.open(dir.path(), clock, log));
    EXPECT_TRUE(third.savingOff().empty());
    ASSERT_TRUE(third.loadList("Samples", read));
    EXPECT_EQ(read.size(), 3u);
    EXPECT_TRUE(third.saveList("Samples", other));
}

// A backup at each opening of a changed save: the newest five, and the newest of each of the last seven days.
TEST_F(SaveStoreTest, BackupsKeepTheLastFewAndOneADayForAWeek) {
    std::vector<std::string> made;
    // Twenty days, three openings a day, each after a change.
    for (int day = 1; day <= 20; ++day)
        for (int hour : {8, 12, 20}) {
            // Set before opening, since the name of a backup is the moment of the opening that
            // made it.
            clock.set(DateTime::fromCivil(2026, 3, day, hour, 0, 0));
            SaveStore s;
            s.declareList<Sample>("Samples");
            ASSERT_TRUE(s.open(dir.path(), clock, log));
            // Puts the day and the hour into the saved number, so the contents of a backup show
            // which start wrote them: day 19 at 12 o'clock gives 1912.
            std::vector<Sample> list = counts({day * 100 + hour});
            // Saved after opening, so it is the next opening that finds a changed save and backs
            // it up. The very first opening has nothing to copy.
            ASSERT_TRUE(s.saveList("Samples", list));
        }
    // Opened twice more at the same moment: the save changed since the last backup, then it did not.
    for (int i = 0; i < 2; ++i) {
        // The clock still reads 20:00 on day 20. The first pass finds the save of that hour not
        // yet backed up and, as the plain name is taken, gets one ending in -1; the second finds
        // no change and adds nothing.
        SaveStore s;
        ASSERT_TRUE(s.open(dir.path(), clock, log));
    }
    std::vector<std::string> names;
    for (auto& c : SaveStore::copies(dir.path())) names.push_back(c.name);
    // Newest first, as copies() lists them. The newest five reach back to the evening of the 19th,
    // and the 18th to the 14th add one each, so seven days are covered by ten files.
    const std::vector<std::string> want = {
        // the newest five
        "save-2026-03-20T20-00-00.0000000Z-1.db", "save-2026-03-20T20-00-00.0000000Z.db",
        "save-2026-03-20T12-00-00.0000000Z.db", "save-2026-03-20T08-00-00.0000000Z.db",
        "save-2026-03-19T20-00-00.0000000Z.db",
        // the newest of each earlier day, seven days with today
        "save-2026-03-18T20-00-00.0000000Z.db", "save-2026-03-17T20-00-00.0000000Z.db",
        "save-2026-03-16T20-00-00.0000000Z.db", "save-2026-03-15T20-00-00.0000000Z.db",
        "save-2026-03-14T20-00-00.0000000Z.db",
    };
    EXPECT_EQ(names, want);
    // Each backup is the save as it was found at that opening.
    SaveStore s;
    s.declareList<Sample>("Samples");
    // The fifth name is the opening at 20:00 on day 19. It found what the start at 12:00 had
    // saved, hence 1912 and not 1920.
    EXPECT_TRUE(s.inspect(dir / "backups" / want[4]).whole());
    EXPECT_NE(s.inspect(dir / "backups" / want[4]).json.find("1912"), std::string::npos);
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

// A kill during a backup, a restore or an import leaves files behind; none of them may take the place of
// a good backup, and the next start clears them.
TEST_F(SaveStoreTest, WhatAKilledChangeLeavesNeverCountsAndTheNextStartClearsIt) {
    {
        SaveStore s;
        s.declareList<Sample>("Samples");
        ASSERT_TRUE(s.open(dir.path(), clock, log));
        std::vector<Sample> list = counts({1});
        ASSERT_TRUE(s.saveList("Samples", list));
    }
    const fs::path backups = dir / "backups";
    fs::create_directories(backups);
    // All these backups fall on one day, so the rule of one per day keeps nothing extra and the
    // count of five alone decides what goes.
    auto backup = [&](const char* time) { return backups / fmt::format("save-2026-04-05T{}.0000000Z.db", time); };
    // Five full copies of a good save, the number that is kept. One more good backup must push out
    // the oldest, 01-00-00.
    for (const char* time : {"01-00-00", "02-00-00", "03-00-00", "04-00-00", "05-00-00"}) fs::copy_file(file(), backup(time));
    {
        SaveStore s;
        // Changes the save without making a backup of its own, so the next opening finds a save
        // that differs from all five copies and has to make a new one.
        s.setBackUpOnOpen(false);
        ASSERT_TRUE(s.open(dir.path(), clock, log));
        std::vector<Sample> list = counts({2});
        ASSERT_TRUE(s.saveList("Samples", list));
    }
    // Newer than the good backups: one left empty, one that is not a database.
    test::writeFile(backup("06-00-00"), "");
    // Has content, unlike the empty file above it, so it is not taken for a leftover and stays in
    // the folder.
    test::writeFile(backup("05-30-00"), "not a database");
    const std::vector<fs::path> leftovers = {
        dir / "save.db.restore", dir / "save.db.import", dir / "save.db.import-journal",
        backups / "save-2026-04-05T06-07-00.0000000Z.db.part", backups / "save-2026-04-05T06-07-00.0000000Z.db.part-journal",
        backups / "save-2026-04-05T00-00-00.0000000Z.db-journal", backup("06-00-00")};
    // The backup of 06-00-00 has to stay empty, because being empty is what marks it as left by an
    // interrupted change. The other files are known by their names, so any content will do.
    for (const fs::path& f : leftovers) test::writeFile(f, f == backup("06-00-00") ? "" : "left");
    // A save kept aside keeps its journal.
    const fs::path aside = dir / "save.db.unreadable-2026-01-01T00-00-00.0000000Z";
    test::writeFile(aside, "garbage");
    test::writeFile(aside.string() + "-journal", "its journal");
    // The stores above may have logged, and the checks below count the messages of one opening
    // only.
    logged.clear();

    SaveStore s;
    s.declareList<Sample>("Samples");
    ASSERT_TRUE(s.open(dir.path(), clock, log));
    for (const fs::path& f : leftovers) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(aside.string() + "-journal"));
    // All the files cleared are reported in a single message, not one for each.
    EXPECT_EQ(logged.count(LogLevel::Info), 1);
    EXPECT_NE(logged.entries().front().text.find("cleared what an interrupted change left: save.db.restore, save.db.import"), std::string::npos)
        << logged.entries().front().text;
    std::vector<std::string> names;
    for (auto& c : SaveStore::copies(dir.path())) names.push_back(c.name);
    // The new backup and the four newest good ones; the one that is not a database is listed but counted
    // for nothing.
    const std::vector<std::string> want = {
        "save-2026-04-05T06-07-08.1234567Z.db", "save-2026-04-05T05-30-00.0000000Z.db",
        "save-2026-04-05T05-00-00.0000000Z.db", "save-2026-04-05T04-00-00.0000000Z.db",
        "save-2026-04-05T03-00-00.0000000Z.db", "save-2026-04-05T02-00-00.0000000Z.db",
        aside.filename().string()};
    // Good ones kept are the new backup, 05, 04, 03 and 02. Had the file of 05-30-00 been counted
    // among the five, 02-00-00 would have been removed in its favour. The save kept aside is
    // listed after the backups.
    EXPECT_EQ(names, want);
    EXPECT_EQ(test::readFile(backups / want[0]).empty(), false);
    // The new backup has to be a complete save and not merely a file with the right name.
    EXPECT_TRUE(s.inspect(backups / want[0]).whole());
    for (auto& e : fs::directory_iterator(backups)) EXPECT_FALSE(e.path().string().ends_with(".part")) << e.path();
}

// A game leaves the backup of the save it found until its first frame is shown: made then only if the
// save changed since the newest backup, and in any case before the first write, so it is still the save
// as it was found.
TEST_F(SaveStoreTest, ABackupLeftForLaterIsMadeOnceBeforeAnyWriteAndOnlyOfAChangedSave) {
    auto backups = [&] {
        std::vector<std::string> names;
        for (auto& c : SaveStore::copies(dir.path())) names.push_back(c.name);
        return names;
    };
    // One whole start of the game: open, save, and close as the store goes out of scope. The
    // backup is never asked for, so if one is due, the save itself has to make it first.
    auto saveCounts = [&](std::initializer_list<int> values) {
        SaveStore s;
        s.declareList<Sample>("Samples");
        // Has to be set before open(), which would otherwise make the backup right away.
        s.setBackUpLater(true);
        EXPECT_TRUE(s.open(dir.path(), clock, log));
        std::vector<Sample> list = counts(values);
        EXPECT_TRUE(s.saveList("Samples", list));
    };
    saveCounts({1});
    EXPECT_TRUE(backups().empty()) << "a new save has nothing to back up";
    // Moving the clock gives each start's backup a name of its own and makes the newest first in
    // the list.
    clock.advanceSeconds(60);
    {
        SaveStore s;
        s.declareList<Sample>("Samples");
        s.setBackUpLater(true);
        ASSERT_TRUE(s.open(dir.path(), clock, log));
        EXPECT_TRUE(backups().empty()) << "opening left the backup for later";
        std::string why;
        EXPECT_TRUE(s.backUpIfDue(why)) << why;
        EXPECT_EQ(backups().size(), 1u);
        // Asking again returns true as well: the answer means that nothing is owed, not that a
        // copy was made.
        EXPECT_TRUE(s.backUpIfDue(why));
        std::vector<Sample> list = counts({2});
        EXPECT_TRUE(s.saveList("Samples", list));
        EXPECT_EQ(backups().size(), 1u) << "one backup a start";
    }
    // Written before the backup was asked for: the backup is made first, of the save as found.
    clock.advanceSeconds(60);
    // The file holds 2 when this start opens it. Saving 3 must first copy the 2, which the
    // inspection below looks for.
    saveCounts({3});
    ASSERT_EQ(backups().size(), 2u);
    SaveStore peek;
    peek.declareList<Sample>("Samples");
    const auto newest = peek.inspect(dir / "backups" / backups().front());
    ASSERT_TRUE(newest.whole());
    EXPECT_NE(newest.json.find("\"count\": 2"), std::string::npos) << newest.json;
    // A start that finds the save as the newest backup holds it copies nothing, before or after writing.
    clock.advanceSeconds(60);
    // Finds 3 while the newest backup holds 2, so this start makes the third backup even though it
    // then saves the same value again.
    saveCounts({3});
    clock.advanceSeconds(60);
    {
        SaveStore s;
        s.declareList<Sample>("Samples");
        s.setBackUpLater(true);
        ASSERT_TRUE(s.open(dir.path(), clock, log));
        std::string why;
        // Nothing has changed since that third backup, so this succeeds without making a fourth
        // file.
        EXPECT_TRUE(s.backUpIfDue(why));
    }
    EXPECT_EQ(backups().size(), 3u) << "the save of count 3 once, not again";
    EXPECT_EQ(logged.count(LogLevel::Warning), 0);
}

// A save writes only the entries whose value changed since the file last held them (read or committed):
// the journal takes no page for a save that changes nothing. A value of a transaction rolled back is not
// taken for held, so writing it again writes it.
TEST_F(SaveStoreTest, AnEntryTheFileAlreadyHoldsIsNotWrittenAgain) {
    const fs::path wal = dir / "save.db-wal";
    // Pages written while the store is open are added to SQLite's write-ahead log, so its size
    // tells whether a save wrote anything. No such file counts as 0 bytes.
    auto walBytes = [&] { return fs::exists(wal) ? fs::file_size(wal) : 0; };
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    std::vector<Sample> first = counts({1, 2, 3}), second = counts({4});
    // Both lists go into one transaction, and the result is that of the commit: it has to succeed
    // even when there turned out to be nothing to write.
    auto saveBoth = [&](std::vector<Sample>& a, std::vector<Sample>& b) {
        EXPECT_TRUE(store.begin());
        store.saveList("Samples", a);
        store.saveList("Zother", b);
        return store.commit();
    };
    ASSERT_TRUE(saveBoth(first, second));
    const auto afterFirst = walBytes();
    EXPECT_TRUE(saveBoth(first, second));
    EXPECT_EQ(walBytes(), afterFirst) << "an unchanged save wrote pages";
    std::vector<Sample> changed = counts({5});
    // Only the second list differs here. One changed entry is enough for the log to grow.
    EXPECT_TRUE(saveBoth(first, changed));
    EXPECT_GT(walBytes(), afterFirst);
    // Rolled back: not held, so the same value is written by the next save.
    std::vector<Sample> third = counts({7, 7});
    EXPECT_TRUE(store.begin());
    store.saveList("Samples", third);
    store.rollback();
    // If the store took the rolled-back value for written, this save would skip it and the file
    // would keep the three samples of the first list; the reopened store below must find two.
    EXPECT_TRUE(saveBoth(third, changed));
    store.close();
    SaveStore again;
    again.declareList<Sample>("Samples");
    ASSERT_TRUE(again.open(dir.path(), clock, log));
    std::vector<Sample> read;
    ASSERT_TRUE(again.loadList("Samples", read));
    EXPECT_EQ(read.size(), 2u);
    // What a load read is held too: saved back unchanged, it writes nothing.
    const auto afterLoad = walBytes();
    // The comparison is with what the file holds, so a store that has only loaded so far can
    // already skip the write.
    EXPECT_TRUE(again.saveList("Samples", read));
    EXPECT_EQ(walBytes(), afterLoad);
}

TEST_F(SaveStoreTest, ASecondUnreadableFileAtTheSameMomentGetsANameOfItsOwn) {
    test::writeFile(file(), "first garbage");
    { SaveStore s; ASSERT_TRUE(s.open(dir.path(), clock, log)); }
    // The first opening left a fresh store under this name; it is removed so that the second bad
    // file can take its place while the first stays aside.
    fs::remove(file());
    test::writeFile(file(), "second garbage");
    { SaveStore s; ASSERT_TRUE(s.open(dir.path(), clock, log)); }
    // The clock has not moved, so both files ask for the same name. The earlier one keeps it and
    // the later one gets the suffix -1; neither overwrites the other.
    EXPECT_EQ(test::readFile(dir / "save.db.unreadable-2026-04-05T06-07-08.1234567Z"), "first garbage");
    EXPECT_EQ(test::readFile(dir / "save.db.unreadable-2026-04-05T06-07-08.1234567Z-1"), "second garbage");
}

TEST_F(SaveStoreTest, InspectShowsEveryKeyByFieldNameWithIsoTimesAndChangesNothing) {
    ASSERT_TRUE(store.open(dir.path(), clock, log));
    std::vector<Sample> list = {{3, true, 0.1f, "a", {1, 2, 3}, DateTime::fromCivil(2026, 1, 2, 3, 4, 5, 6)}};
    store.saveList("Samples", list);
    store.saveDateTime("When", DateTime::fromCivil(2026, 5, 6, 7, 8, 9, 1234567));
    std::vector<Sample> other = counts({9});
    // Neither this key nor the next is declared, and they are saved in reverse alphabetical order,
    // so the order of the keys below cannot come from the order of saving.
    store.saveList("Zother", other);
    store.saveDateTime("Another", DateTime::fromCivil(2026, 1, 1));
    const std::string bytes = test::readFile(file());

    const auto in = store.inspect(file());
    ASSERT_TRUE(in.whole()) << (in.problems.empty() ? in.unavailable : in.problems.front());
    // Declared keys stand in the order of their declaration, the undeclared ones after them by
    // name.
    EXPECT_EQ(in.keys, (std::vector<std::string>{"Samples", "When", "Another", "Zother"}));
    auto shown = nlohmann::json::parse(in.json);
    EXPECT_EQ(shown["Samples"][0]["count"], 3);
    EXPECT_EQ(shown["Samples"][0]["ratio"], 0.1);
    EXPECT_EQ(shown["Samples"][0]["where"], (nlohmann::json{{"x", 1.0}, {"y", 2.0}, {"z", 3.0}}));
    // The last argument of fromCivil is in ticks, ten million to a second, so 6 becomes .0000006.
    EXPECT_EQ(shown["Samples"][0]["when"], "2026-01-02T03:04:05.0000006Z");
    EXPECT_EQ(shown["When"], "2026-05-06T07:08:09.1234567Z");
    // A key nobody declared is shown as stored.
    EXPECT_EQ(shown["Another"], "2026-01-01T00:00:00.0000000Z");
    EXPECT_EQ(shown["Zother"][0]["count"], 9);
    EXPECT_EQ(test::readFile(file()), bytes);

    // Asking about a file that is not there is an ordinary answer, not an error.
    EXPECT_FALSE(store.inspect(dir / "none.db").exists);
}

TEST_F(SaveStoreTest, TheDefaultFolderFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv
    // calls below.
    const std::string keep = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(SaveStore::defaultFolder(), fs::path("/data/here/hollowmere"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty variable counts as unset, so the folder falls back to the one under the home
    // directory. Without HOME there is nothing to compare with, and the check is skipped.
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(SaveStore::defaultFolder(), fs::path(home) / ".local/share/hollowmere");
    }
    // The environment belongs to the whole process, so later tests would see the changed value. A
    // variable that was not set is removed again rather than left empty.
    if (oldXdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

TEST_F(SaveStoreTest, AFolderThatCannotBeMadeMeansNoStoreAndNothingWritten) {
    test::writeFile(dir / "plain", "a file, not a folder");
    // Two ways to fail: a folder below a plain file, and a path that is itself a plain file.
    for (const fs::path& folder : {dir / "plain" / "inner", dir / "plain"}) {
        SCOPED_TRACE(folder.string());
        logged.clear();
        EXPECT_FALSE(store.open(folder, clock, log));
        EXPECT_FALSE(store.isOpen());
        // savingOff() gives the reason even though the store never opened, so a caller can show it
        // without reading the log.
        EXPECT_NE(store.savingOff().find("cannot be made"), std::string::npos) << store.savingOff();
        EXPECT_EQ(logged.count(LogLevel::Error), 1);
    }
    EXPECT_EQ(test::readFile(dir / "plain"), "a file, not a folder");
    std::vector<Sample> one = counts({1});
    // Using the closed store is allowed: saving returns false and finds no file to touch, and
    // asking for a key says there is none.
    EXPECT_FALSE(store.saveList("Samples", one));
    EXPECT_FALSE(store.hasKey("Samples"));
    // Only the refused save is counted; the two failed openings and the question about the key do
    // not add to it.
    EXPECT_EQ(store.failedSaves(), 1);
}

}  // namespace
}  // namespace hm
