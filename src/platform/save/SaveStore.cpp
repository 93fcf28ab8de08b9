#include "platform/save/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/basics/PlainFile.h"
#include "platform/save/SaveRecordJson.h"

namespace hm {

namespace fs = std::filesystem;
using namespace saverecord;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL)";

// Whether an SQLite failure means the file itself is damaged or foreign (rather than locked or denied).
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH || primary == SQLITE_RANGE ||
           primary == SQLITE_TOOBIG || primary == SQLITE_EMPTY;
}

// A connection that only looks at a save leaves its journal as it found it: closing the last connection
// would otherwise fold the journal into the file, with three syncs, at every start.
void keepJournalOnClose(sqlite3* db) { sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

// Opens a save file for a look, changing nothing: with rights to write as usual; in a folder without
// them, read-only, and where even that cannot take SQLite's shared-memory lock, as an unchanging file.
sqlite3* openReadable(const fs::path& file, std::string& unavailable) {
    auto attempt = [&](const std::string& name, int flags) -> sqlite3* {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            keepJournalOnClose(db);
            // Opening is lazy: a first read shows whether the file can be read this way.
            rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK || isDamage(rc)) return db;
        }
        unavailable = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return nullptr;
    };
    const bool writable = ::access(file.parent_path().empty() ? "." : file.parent_path().c_str(), W_OK) == 0 &&
                          ::access(file.c_str(), W_OK) == 0;
    if (writable)
        if (sqlite3* db = attempt(file.string(), SQLITE_OPEN_READWRITE)) return db;
    if (sqlite3* db = attempt(file.string(), SQLITE_OPEN_READONLY)) {
        unavailable.clear();
        return db;
    }
    std::string uri = "file:";
    for (char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    uri += "?immutable=1";
    if (sqlite3* db = attempt(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
        unavailable.clear();
        return db;
    }
    return nullptr;
}

// The format the file was written in: SQLite's user_version, 0 (never set) for format 1.
int readFormatVersion(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return version == 0 ? 1 : version;
}

// A read-only look at an open database: every problem with its shape and contents.
struct Checker {
    sqlite3* db;
    std::vector<std::string>& problems;
    std::string& unavailable;

    bool failed(int rc, const char* doing) {
        std::string msg = fmt::format("{} ({})", sqlite3_errmsg(db), doing);
        if (isDamage(rc)) problems.push_back(msg);
        else unavailable = msg;
        return false;
    }

    bool integrity() {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
        if (rc != SQLITE_OK) return failed(rc, "checking the file");
        bool ok = true;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!text || std::string(text) != "ok") {
                problems.push_back(fmt::format("damaged: {}", text ? text : "?"));
                ok = false;
            }
        }
        if (rc != SQLITE_DONE) ok = failed(rc, "checking the file");
        sqlite3_finalize(st);
        return ok;
    }

    bool table() {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info('entries') ORDER BY cid", -1, &st,
                                    nullptr);
        if (rc != SQLITE_OK) return failed(rc, "reading the table");
        std::vector<std::pair<std::string, std::string>> columns;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return failed(rc, "reading the table");
        if (columns.empty()) {
            problems.push_back("no table 'entries'");
            return false;
        }
        const std::vector<std::pair<std::string, std::string>> wanted = {
            {"key", "TEXT"}, {"kind", "TEXT"}, {"value", "TEXT"}};
        if (columns != wanted) {
            problems.push_back("table 'entries' has other columns than key, kind, value");
            return false;
        }
        return true;
    }
};

// Keys and kinds are the game's own words; anything else in them means the file was not written by it.
bool validUtf8(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t extra;
        uint32_t cp;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        for (size_t k = 1; k <= extra; ++k) {
            if (i + k >= n) return false;
            const unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// A key as it can be shown in a message: bytes that are not text as \xNN.
std::string shownKey(const std::string& key) {
    if (validUtf8(key)) return key;
    std::string out;
    for (unsigned char c : key) {
        if (c >= 0x20 && c < 0x7F) out += char(c);
        else out += fmt::format("\\x{:02X}", c);
    }
    return out;
}

std::string stampForFileName(DateTime t) {
    std::string s = t.toIso();
    for (char& c : s)
        if (c == ':') c = '-';
    return s;
}

void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeDatabaseFiles(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ec);
}

// What a change killed halfway leaves behind: the scratch copies of a restore and an import, a backup not
// yet renamed into place, a backup left empty by an earlier version of the game, and journals whose
// database is gone. Only the copy of the game holding the folder calls this, so none is in use.
std::vector<std::string> clearLeftovers(const fs::path& save) {
    std::vector<std::string> cleared;
    std::error_code ec;
    auto clear = [&](const fs::path& file) {
        if (!notAPlainFile(file).empty() || !somethingAt(file)) return;
        if (fs::remove(file, ec)) cleared.push_back(file.lexically_relative(save.parent_path()).string());
    };
    for (const char* scratch : {".restore", ".import"})
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) clear(save.string() + scratch + suffix);
    auto strayJournal = [](const fs::path& file) {
        const std::string name = file.string();
        return name.ends_with("-journal") && !somethingAt(name.substr(0, name.size() - 8));
    };
    std::vector<fs::path> found;
    for (auto it = fs::directory_iterator(save.parent_path() / SaveStore::kBackupFolder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool empty = name.ends_with(".db") && it->is_regular_file(ec) && it->file_size(ec) == 0;
        if (name.ends_with(".part") || name.find(".part-") != std::string::npos || empty || strayJournal(it->path()))
            found.push_back(it->path());
    }
    ec.clear();
    for (auto it = fs::directory_iterator(save.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (strayJournal(it->path())) found.push_back(it->path());
    std::sort(found.begin(), found.end());
    for (const fs::path& f : found) clear(f);
    return cleared;
}

}  // namespace

SaveStore::Inspection SaveStore::inspect(const fs::path& file) const {
    Inspection in;
    std::error_code ec;
    if (!somethingAt(file)) return in;
    in.exists = true;
    const std::string instead = notAPlainFile(file);
    if (instead == "a folder") {
        in.problems.push_back("a folder, not a file");
        return in;
    }
    // Not opened at all: a FIFO would hold the game waiting for a writer, and a link would take the
    // game's writes out of its folder. Nothing is moved or changed; the player is told what is there.
    if (!instead.empty()) {
        in.unavailable = instead + ", not a file; the game reads and writes only a file of its own there";
        return in;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path beside = file.string() + suffix;
        if (const std::string other = notAPlainFile(beside); !other.empty()) {
            in.unavailable = fmt::format("its journal '{}' is {}, not a file", beside.filename().string(), other);
            return in;
        }
    }
    if (fs::file_size(file, ec) == 0 && !ec) {
        in.problems.push_back("the file is empty");
        return in;
    }
    sqlite3* db = openReadable(file, in.unavailable);
    if (!db) return in;
    Checker check{db, in.problems, in.unavailable};
    if (!check.integrity()) {
        sqlite3_close(db);
        return in;
    }
    in.version = readFormatVersion(db);
    if (in.version < 1) {
        in.problems.push_back(
            fmt::format("save format {} is not one the game knows (it reads 1 to {})", in.version, kFormatVersion));
        sqlite3_close(db);
        return in;
    }
    if (in.version > kFormatVersion) {
        // Made by a later game: what it holds is not ours to judge.
        in.newer = true;
        sqlite3_close(db);
        return in;
    }
    if (!check.table()) {
        sqlite3_close(db);
        return in;
    }
    int rc;

    struct Row {
        std::string key, kind, value;
    };
    std::vector<Row> rows;
    sqlite3_stmt* st = nullptr;
    // A key or value past its bound is not fetched at all: parsing a value of tens of megabytes would take
    // the game's memory many times over, and no save of the game comes near.
    rc = sqlite3_prepare_v2(db,
                            "SELECT iif(length(CAST(key AS BLOB)) <= ?1, key, substr(key, 1, 40)), kind,"
                            " iif(length(CAST(value AS BLOB)) <= ?2, value, ''), typeof(key), typeof(kind),"
                            " typeof(value), length(CAST(key AS BLOB)), length(CAST(value AS BLOB)) FROM entries",
                            -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, kMostKeyBytes);
    sqlite3_bind_int64(st, 2, kMostValueBytes);
    if (rc != SQLITE_OK) {
        check.failed(rc, "reading the entries");
        sqlite3_close(db);
        return in;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(st, col);
            return std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(st, col)));
        };
        Row r{text(0), text(1), text(2)};
        const int64_t keyBytes = sqlite3_column_int64(st, 6), valueBytes = sqlite3_column_int64(st, 7);
        if (keyBytes > kMostKeyBytes)
            in.problems.push_back(fmt::format("\"{}...\": a key of {} bytes; a save's keys are at most {}",
                                              shownKey(r.key), keyBytes, kMostKeyBytes));
        else if (valueBytes > kMostValueBytes)
            in.problems.push_back(fmt::format("\"{}\": a value of {} bytes; a save holds at most {} under a key",
                                              shownKey(r.key), valueBytes, kMostValueBytes));
        else if (text(3) != "text" || text(4) != "text" || text(5) != "text")
            in.problems.push_back(
                fmt::format("\"{}\": stored as {} {} {}, not text", shownKey(r.key), text(3), text(4), text(5)));
        else if (!validUtf8(r.key) || !validUtf8(r.kind))
            in.problems.push_back(fmt::format("\"{}\": a key or kind that is not UTF-8 text", shownKey(r.key)));
        else rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) check.failed(rc, "reading the entries");
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!in.unavailable.empty()) return in;

    Json shown = Json::object();
    auto show = [&](const Row& r) {
        const Declared* d = declared(r.key);
        const std::string where = "\"" + r.key + "\"";
        SaveKind kind;
        if (r.kind == "list") kind = SaveKind::List;
        else if (r.kind == "datetime") kind = SaveKind::DateTime;
        else {
            in.problems.push_back(fmt::format("{}: unknown kind '{}'", where, r.kind.substr(0, 40)));
            return;
        }
        if (d && d->kind != kind) {
            in.problems.push_back(fmt::format("{}: holds a {}, wants a {}", where, r.kind, kindName(d->kind)));
            return;
        }
        if (!nestedWithin(r.value, kMaxNesting)) {
            in.problems.push_back(fmt::format("{}: nested deeper than {} levels", where, kMaxNesting));
            return;
        }
        Json value = Json::parse(r.value, nullptr, false);
        if (value.is_discarded()) {
            in.problems.push_back(fmt::format("{}: not JSON", where));
            return;
        }
        auto put = [&](Json v) { shown.get_ref<Json::object_t&>().Container::emplace_back(r.key, std::move(v)); };
        if (kind == SaveKind::DateTime) {
            auto t = decodeDateTime(value);
            if (!t) in.problems.push_back(fmt::format("{}: wants a time stamp in ticks, has {}", where, shownKey(r.value.substr(0, 40))));
            else put(t->toIso());
            return;
        }
        if (!value.is_array()) {
            in.problems.push_back(fmt::format("{}: wants a list", where));
            return;
        }
        if (!d || !d->makeList) {
            put(std::move(value));
            return;
        }
        auto list = d->makeList();
        const size_t before = in.problems.size();
        decodeList(value, list->slot(), where, in.problems, &in.warnings);
        if (in.problems.size() != before) return;
        put(Json::parse(encodeList(list->slot(), true)));
        if (d->range) {
            std::vector<std::string> changed;
            d->range(list->items(), changed);
            for (std::string& c : changed) in.outOfRange.push_back(where + c);
        }
    };
    // Declared keys in their order, then any other in key order. Keys are unique in the table, so they
    // are appended without the object's own (linear) lookup: a file of many keys opens in linear time.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    std::vector<bool> done(rows.size(), false);
    bool anyList = false;
    bool hasMarker = false;
    for (auto& d : layout_) {
        auto it = std::lower_bound(rows.begin(), rows.end(), d.key, [](const Row& r, const std::string& k) { return r.key < k; });
        if (it == rows.end() || it->key != d.key) continue;
        done[size_t(it - rows.begin())] = true;
        if (d.kind == SaveKind::List) anyList = true;
        if (d.key == marker_) hasMarker = true;
        show(*it);
    }
    if (!marker_.empty() && anyList && !hasMarker)
        in.problems.push_back(fmt::format("\"{}\": missing, while the save holds the lists written with it", marker_));
    for (size_t i = 0; i < rows.size(); ++i)
        if (!done[i]) show(rows[i]);
    for (auto it = shown.begin(); it != shown.end(); ++it) in.keys.push_back(it.key());
    in.json = shown.dump(2, ' ', false, Json::error_handler_t::replace);
    return in;
}

bool SaveStore::open(const fs::path& folder, const Clock& clock, Log& log) {
    close();
    log_ = &log;
    path_ = folder / kFileName;
    clock_ = &clock;
    savingOff_.clear();
    movedAside_.clear();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        savingOff_ = fmt::format("the save folder '{}' cannot be made ({})", folder.string(),
                                 ec ? ec.message() : "a file of that name is in the way");
        log.error(savingOff_ + "; the game will not be saved");
        return false;
    }
    std::string why;
    // One copy of the game per save folder: a second one would write over the first one's progress.
    if (!lockFolder(folder, why)) return openForReading(why, log);
    if (::access(folder.c_str(), W_OK) != 0)
        return openForReading(fmt::format("the save folder '{}' cannot be written to", folder.string()), log);

    // A new file is made under this name and renamed into place, so save.db is never half made. Only the
    // copy holding the folder gets here, so no other copy is making it at the same time.
    const fs::path fresh = path_.string() + ".new";
    removeDatabaseFiles(fresh);
    if (const auto cleared = clearLeftovers(path_); !cleared.empty())
        log.info(fmt::format("save folder '{}': cleared what an interrupted change left: {}", folder.string(),
                             fmt::join(cleared, ", ")));

    int version = kFormatVersion;
    bool hadSave = false;
    if (somethingAt(path_)) {
        Inspection in = inspect(path_);
        if (in.newer) {
            savingOff_ = fmt::format("the save file '{}' was made by a newer version of the game (save format {}; "
                                     "this one reads up to {}) and is left as it is",
                                     path_.string(), in.version, kFormatVersion);
            log.error(savingOff_ + "; the game will not be saved");
            return false;
        }
        version = in.version;
        hadSave = in.whole();
        if (!in.warnings.empty())
            log.warning(fmt::format("save file '{}': {}{}; the defaults stand in", path_.string(), in.warnings.front(),
                                    in.warnings.size() > 1 ? fmt::format(", and {} more", in.warnings.size() - 1) : ""));
        if (!in.unavailable.empty()) {
            savingOff_ = fmt::format("the save file '{}' cannot be opened ({})", path_.string(), in.unavailable);
            log.error(savingOff_ + "; the game will not be saved");
            return false;
        }
        if (!in.problems.empty()) {
            // Keep the unreadable file, and its journal, beside it under a name of its own.
            const std::string stamp = stampForFileName(clock.utcNow());
            fs::path aside = path_.string() + ".unreadable-" + stamp;
            for (int n = 1; fs::exists(aside, ec); ++n) aside = fmt::format("{}.unreadable-{}-{}", path_.string(), stamp, n);
            fs::rename(path_, aside, ec);
            if (ec) {
                savingOff_ = fmt::format("the save file '{}' cannot be read ({}) nor moved aside ({})", path_.string(),
                                         in.problems.front(), ec.message());
                log.error(savingOff_ + "; the game will not be saved");
                return false;
            }
            for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                std::error_code ignored;
                if (fs::exists(path_.string() + suffix, ignored))
                    fs::rename(path_.string() + suffix, aside.string() + suffix, ignored);
            }
            syncFolder(folder);
            std::string what = in.problems.front();
            if (in.problems.size() > 1) what += fmt::format(", and {} more", in.problems.size() - 1);
            movedAside_ = aside;
            version = kFormatVersion;
            log.error(fmt::format("save file '{}' cannot be read ({}); kept it as '{}' and starting a new game",
                                  path_.string(), what, aside.filename().string()));
        }
    }
    if (!somethingAt(path_) && !createFresh(why)) {
        savingOff_ = fmt::format("the save file '{}' cannot be made ({})", path_.string(), why);
        log.error(savingOff_ + "; the game will not be saved");
        return false;
    }
    if (!openConnection(why, false)) {
        close();
        return openForReading(fmt::format("the save file '{}' cannot be written ({})", path_.string(), why), log);
    }
    // The save as it was found, before this run changes it (an older format is backed up as it was).
    // Most starts find the save as the newest backup has it: then nothing is copied.
    backUpDue_ = hadSave && backUpOnOpen_;
    if (backUpDue_ && (!backUpLater_ || version < kFormatVersion) && !backUpIfDue(why))
        log.warning(fmt::format("save file '{}': no backup made ({})", path_.string(), why));
    if (version < kFormatVersion && !migrate(version, log)) {
        close();
        return openForReading(fmt::format("the save file '{}' cannot be brought up to save format {}", path_.string(),
                                          kFormatVersion),
                              log);
    }
    return true;
}

namespace {

// One step from a format to the next, run inside the transaction that stamps the new format.
struct MigrationStep {
    int from;
    const char* what;
    bool (*run)(sqlite3* db, std::string& why);
};

const MigrationStep kMigrations[] = {
    // Format 1 carried no number; its records are those of format 2, which only adds the number and reads
    // a record with a member missing as that member's default.
    {1, "numbered", [](sqlite3*, std::string&) { return true; }},
};

}  // namespace

bool SaveStore::migrate(int from, Log& log) {
    std::string why;
    if (!exec("BEGIN IMMEDIATE", &why)) return false;
    for (int v = from; v < kFormatVersion; ++v) {
        const MigrationStep* step = nullptr;
        for (const MigrationStep& m : kMigrations)
            if (m.from == v) step = &m;
        if (!step || !step->run(db_, why)) {
            exec("ROLLBACK");
            log.error(fmt::format("save file '{}': no way from save format {} to {} ({})", path_.string(), v, v + 1,
                                  why.empty() ? "no step" : why));
            return false;
        }
    }
    if (!exec(fmt::format("PRAGMA user_version={}", kFormatVersion).c_str(), &why) || !exec("COMMIT", &why)) {
        exec("ROLLBACK");
        log.error(fmt::format("save file '{}': the save format cannot be stamped ({})", path_.string(), why));
        return false;
    }
    log.info(fmt::format("save file '{}': brought from save format {} to {}", path_.string(), from, kFormatVersion));
    return true;
}

bool SaveStore::lockFolder(const fs::path& folder, std::string& why) {
    folderLock_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_ < 0) return true;  // nothing to hold; the checks that follow say what is wrong
    if (::flock(folderLock_, LOCK_EX | LOCK_NB) == 0) return true;
    why = errno == EWOULDBLOCK ? "another copy of the game is playing on this save folder"
                               : fmt::format("the save folder cannot be held ({})", std::strerror(errno));
    ::close(folderLock_);
    folderLock_ = -1;
    return false;
}

// The save is shown as it stands and nothing is written: the player keeps playing and is told why.
bool SaveStore::openForReading(const std::string& reason, Log& log) {
    savingOff_ = reason;
    std::error_code ec;
    std::string why;
    if (!somethingAt(path_)) {
        log.error(savingOff_ + "; the game will not be saved");
        return false;
    }
    Inspection in = inspect(path_);
    if (in.newer) {
        log.error(fmt::format("{}, and the save file was made by a newer version of the game (save format {}); "
                              "the game will not be saved", savingOff_, in.version));
        return false;
    }
    if (!in.whole()) {
        // A damaged file is moved aside only by the copy that may write; this one leaves it be.
        log.error(fmt::format("{}, and the save file cannot be read ({}); the game will not be saved", savingOff_,
                              in.unavailable.empty() ? in.problems.front() : in.unavailable));
        return false;
    }
    if (!openConnection(why, true)) {
        close();
        savingOff_ = reason;
        log.error(fmt::format("{}, and the save file cannot be read ({}); the game will not be saved", reason, why));
        return false;
    }
    log.error(savingOff_ + "; the saved game is shown but nothing will be saved");
    return true;
}

bool SaveStore::createFresh(std::string& why) {
    const fs::path fresh = path_.string() + ".new";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK;
    auto run = [&](const char* sql) {
        if (!ok) return;
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            why = err ? err : sqlite3_errmsg(db);
            ok = false;
        }
        sqlite3_free(err);
    };
    if (!ok) why = db ? sqlite3_errmsg(db) : "cannot create";
    // Nobody sees the scratch file until it is renamed into place, so it is made without syncs and made
    // durable once, whole, before the rename: two syncs in all (the file, then the folder) instead of ten.
    run("PRAGMA synchronous=OFF");
    run("PRAGMA journal_mode=WAL");
    run(kCreateTable);
    run(fmt::format("PRAGMA user_version={}", kFormatVersion).c_str());
    // Closing checkpoints the journal into the file, so the renamed file stands alone.
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        why = "cannot close";
        ok = false;
    }
    if (ok) {
        const int fd = ::open(fresh.c_str(), O_RDWR);
        if (fd < 0 || ::fsync(fd) != 0) {
            why = std::string("cannot write the new save to disk: ") + std::strerror(errno);
            ok = false;
        }
        if (fd >= 0) ::close(fd);
    }
    if (ok) {
        std::error_code ec;
        fs::rename(fresh, path_, ec);
        if (ec) {
            why = ec.message();
            ok = false;
        }
    }
    if (!ok) removeDatabaseFiles(fresh);
    else syncFolder(path_.parent_path());
    return ok;
}

bool SaveStore::openConnection(std::string& why, bool readOnly) {
    readOnly_ = readOnly;
    if (readOnly) {
        db_ = openReadable(path_, why);
        if (!db_) return false;
    } else {
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (rc != SQLITE_OK) {
            why = db_ ? sqlite3_errmsg(db_) : "cannot open";
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        // What the game writes is its own: a trigger or view someone put in the file is never obeyed.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        if (!exec("PRAGMA journal_mode=WAL", &why) || !exec("PRAGMA synchronous=FULL", &why) || !repairTable(why))
            return false;
    }
    auto prepare = [&](const char* sql, sqlite3_stmt** st) {
        if (sqlite3_prepare_v2(db_, sql, -1, st, nullptr) == SQLITE_OK) return true;
        why = sqlite3_errmsg(db_);
        return false;
    };
    return prepare("SELECT 1 FROM entries WHERE key = ?1", &hasStmt_) &&
           prepare("SELECT kind, value FROM entries WHERE key = ?1", &readStmt_) &&
           (readOnly || prepare("INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                &writeStmt_));
}

bool SaveStore::repairTable(std::string& why) {
    std::vector<std::pair<std::string, std::string>> foreign;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') ORDER BY name", -1,
                           &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            foreign.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    // The key's uniqueness is what a save writes by: without it no write can replace a key's value.
    bool keyed = false;
    if (sqlite3_prepare_v2(db_,
                           "SELECT 1 FROM pragma_index_list('entries') AS i WHERE i.\"unique\" AND "
                           "(SELECT count(*) FROM pragma_index_info(i.name)) = 1 AND "
                           "(SELECT name FROM pragma_index_info(i.name)) = 'key'",
                           -1, &st, nullptr) == SQLITE_OK)
        keyed = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (foreign.empty() && keyed) return true;

    if (!exec("BEGIN IMMEDIATE", &why)) return false;
    bool ok = true;
    for (const auto& [type, name] : foreign) {
        std::string quoted = "\"";
        for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        quoted += "\"";
        ok = ok && exec(fmt::format("DROP {} {}", type == "view" ? "VIEW" : "TRIGGER", quoted).c_str(), &why);
    }
    // Rebuilt from the rows it holds; of two rows of one key the one written last stands.
    if (ok && !keyed)
        ok = exec("DROP TABLE IF EXISTS entries_rebuilt", &why) &&
             exec("CREATE TABLE entries_rebuilt (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL)",
                  &why) &&
             exec("INSERT INTO entries_rebuilt (key, kind, value) SELECT key, kind, value FROM entries WHERE true "
                  "ORDER BY rowid ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                  &why) &&
             exec("DROP TABLE entries", &why) && exec("ALTER TABLE entries_rebuilt RENAME TO entries", &why);
    if (!ok || !exec("COMMIT", &why)) {
        exec("ROLLBACK");
        return false;
    }
    if (log_) {
        std::vector<std::string> what;
        for (const auto& [type, name] : foreign) what.push_back(fmt::format("dropped the {} '{}', which the game did not make", type, shownKey(name)));
        if (!keyed) what.push_back("rebuilt the table of entries, which had lost its unique key");
        log_->warning(fmt::format("save file '{}': {}; every saved entry is kept",
                                  path_.string(), fmt::join(what, "; ")));
    }
    return true;
}

SaveStore::SaveStore() = default;
SaveStore::~SaveStore() { close(); }

void SaveStore::close() {
    closeConnection();
    if (folderLock_ >= 0) ::close(folderLock_);
    folderLock_ = -1;
}

void SaveStore::closeConnection() {
    if (inTransaction_) rollback();
    stored_.clear();
    for (sqlite3_stmt** st : {&hasStmt_, &readStmt_, &writeStmt_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
}

bool SaveStore::exec(const char* sql, std::string* why) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK && why) *why = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    return rc == SQLITE_OK;
}

void SaveStore::writeFailed(const std::string& what) const {
    lastFailure_ = what;
    if (log_) log_->error(fmt::format("save file '{}': {}", path_.string(), what));
}

bool SaveStore::hasKey(const std::string& key) const {
    if (!db_) return false;
    sqlite3_reset(hasStmt_);
    sqlite3_bind_text(hasStmt_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(hasStmt_) == SQLITE_ROW;
    sqlite3_reset(hasStmt_);
    sqlite3_clear_bindings(hasStmt_);
    return found;
}

bool SaveStore::write(const std::string& key, SaveKind kind, const std::string& value) {
    if (!db_) {
        writeFailed(fmt::format("\"{}\" not written: {}", key, savingOff_.empty() ? "no save file is open" : savingOff_));
        transactionFailed_ = true;
        if (!inTransaction_) ++failedSaves_;
        return false;
    }
    if (readOnly_) {
        writeFailed(fmt::format("\"{}\" not written: {}", key, savingOff_));
        transactionFailed_ = true;
        if (!inTransaction_) ++failedSaves_;
        return false;
    }
    const char* kindText = kindName(kind);
    // What the file already holds under the key is not written again: a save where only the seeds and the
    // time moved syncs their pages alone, not every list's.
    const HeldEntry wanted{kindText, value};
    const HeldEntry* held = nullptr;
    if (auto it = pending_.find(key); it != pending_.end()) held = &it->second;
    else if (auto at = stored_.find(key); at != stored_.end()) held = &at->second;
    if (held && *held == wanted) return true;
    backUpBeforeWriting();
    sqlite3_reset(writeStmt_);
    sqlite3_bind_text(writeStmt_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(writeStmt_, 2, kindText, -1, SQLITE_STATIC);
    sqlite3_bind_text(writeStmt_, 3, value.data(), int(value.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(writeStmt_);
    sqlite3_reset(writeStmt_);
    sqlite3_clear_bindings(writeStmt_);
    if (rc != SQLITE_DONE) {
        writeFailed(fmt::format("\"{}\" not written: {}", key, sqlite3_errmsg(db_)));
        transactionFailed_ = true;
        if (!inTransaction_) ++failedSaves_;
        stored_.erase(key);
        pending_.erase(key);
        return false;
    }
    (inTransaction_ ? pending_ : stored_)[key] = wanted;
    return true;
}

bool SaveStore::read(const std::string& key, SaveKind kind, std::string& value) const {
    if (!db_) return false;
    sqlite3_reset(readStmt_);
    sqlite3_bind_text(readStmt_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(readStmt_) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(readStmt_, 0);
        const unsigned char* v = sqlite3_column_text(readStmt_, 1);
        if (k && std::string(reinterpret_cast<const char*>(k)) == kindName(kind) && v) {
            value.assign(reinterpret_cast<const char*>(v), size_t(sqlite3_column_bytes(readStmt_, 1)));
            found = true;
            if (!inTransaction_) stored_[key] = HeldEntry{kindName(kind), value};
        } else if (log_) {
            log_->error(fmt::format("save file '{}': \"{}\" does not hold a {}", path_.string(), key, kindName(kind)));
        }
    }
    sqlite3_reset(readStmt_);
    sqlite3_clear_bindings(readStmt_);
    return found;
}

bool SaveStore::begin() {
    if (!db_ || readOnly_) {
        writeFailed(savingOff_.empty() ? "no save file is open" : savingOff_);
        ++failedSaves_;
        return false;
    }
    if (inTransaction_) return false;
    backUpBeforeWriting();
    std::string why;
    if (!exec("BEGIN IMMEDIATE", &why)) {
        writeFailed("cannot start a save: " + why);
        ++failedSaves_;
        return false;
    }
    inTransaction_ = true;
    transactionFailed_ = false;
    return true;
}

bool SaveStore::commit() {
    if (!inTransaction_) return false;
    if (transactionFailed_) {
        rollback();
        ++failedSaves_;
        return false;
    }
    std::string why;
    if (!exec("COMMIT", &why)) {
        writeFailed("save not written: " + why);
        rollback();
        ++failedSaves_;
        return false;
    }
    inTransaction_ = false;
    for (auto& [key, held] : pending_) stored_[key] = std::move(held);
    pending_.clear();
    return true;
}

void SaveStore::rollback() {
    if (!inTransaction_) return;
    exec("ROLLBACK");
    inTransaction_ = false;
    transactionFailed_ = false;
    pending_.clear();
}

// ---- Backups, restore, export and import ----

namespace {

constexpr const char* kBackupPrefix = "save-";
constexpr const char* kAsidePrefix = "save.db.unreadable-";
constexpr const char* kExportTag = "hollowmere save";
// Many times any export of a real save, and few enough that reading one takes little memory.
constexpr uintmax_t kMostImportBytes = 8u << 20;

// FNV-1a over the entries as written: enough to tell a file that was cut short or edited by hand.
std::string checkOf(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return fmt::format("fnv1a64:{:016x}", h);
}

std::string readWhole(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool copyFile(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        why = fmt::format("cannot copy '{}' ({})", from.filename().string(), ec.message());
        return false;
    }
    int fd = ::open(to.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// Each stored row as (key, kind, value) text, in key order.
bool readRows(sqlite3* db, std::vector<std::array<std::string, 3>>& rows, std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM entries ORDER BY key", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::array<std::string, 3> row;
        for (int c = 0; c < 3; ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            row[size_t(c)].assign(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(st, c)));
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

}  // namespace

std::vector<SaveStore::SavedCopy> SaveStore::copies(const fs::path& folder) {
    std::vector<SavedCopy> backups, aside;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder / kBackupFolder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(kBackupPrefix) && name.ends_with(".db") && it->is_regular_file())
            backups.push_back({name, it->path(), false});
    }
    ec.clear();
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(kAsidePrefix) && !name.ends_with("-wal") && !name.ends_with("-shm") &&
            !name.ends_with("-journal") && it->is_regular_file())
            aside.push_back({name, it->path(), true});
    }
    // By the time in the name; a copy made in the same tick carries "-1", "-2" after it.
    auto stem = [](const std::string& name) { return name.ends_with(".db") ? name.substr(0, name.size() - 3) : name; };
    auto newestFirst = [&](const SavedCopy& a, const SavedCopy& b) { return stem(a.name) > stem(b.name); };
    std::sort(backups.begin(), backups.end(), newestFirst);
    std::sort(aside.begin(), aside.end(), newestFirst);
    backups.insert(backups.end(), aside.begin(), aside.end());
    return backups;
}

bool SaveStore::sameAsNewestBackup() {
    for (const SavedCopy& c : copies(path_.parent_path())) {
        if (c.unreadable) continue;
        const std::string file = c.file.string();
        sqlite3_stmt* st = nullptr;
        bool attached = false;
        if (sqlite3_prepare_v2(db_, "ATTACH DATABASE ?1 AS newest", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, file.data(), int(file.size()), SQLITE_TRANSIENT);
            attached = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
        if (!attached) return false;
        auto number = [&](const char* sql) {
            sqlite3_stmt* q = nullptr;
            long long n = -1;
            if (sqlite3_prepare_v2(db_, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW) n = sqlite3_column_int64(q, 0);
            sqlite3_finalize(q);
            return n;
        };
        // A backup that does not read back counts for nothing, as it does for the copies kept: the next one is asked.
        if (number("SELECT count(*) FROM newest.entries") < 0) {
            exec("DETACH DATABASE newest");
            continue;
        }
        const long long version = number("PRAGMA main.user_version");
        const bool same = version >= 0 && version == number("PRAGMA newest.user_version") &&
                          number("SELECT count(*) FROM (SELECT key, kind, value FROM main.entries EXCEPT "
                                 "SELECT key, kind, value FROM newest.entries)") == 0 &&
                          number("SELECT count(*) FROM (SELECT key, kind, value FROM newest.entries EXCEPT "
                                 "SELECT key, kind, value FROM main.entries)") == 0;
        exec("DETACH DATABASE newest");
        return same;
    }
    return false;
}

bool SaveStore::backUpIfDue(std::string& why) {
    if (!backUpDue_) return true;
    backUpDue_ = false;
    if (!db_) return true;
    return sameAsNewestBackup() || backUp(why);
}

void SaveStore::backUpBeforeWriting() {
    std::string why;
    if (backUpDue_ && !inTransaction_ && !backUpIfDue(why) && log_)
        log_->warning(fmt::format("save file '{}': no backup made ({})", path_.string(), why));
}

bool SaveStore::backUp(std::string& why) {
    if (!db_ || !clock_) {
        why = "no save file is open";
        return false;
    }
    const fs::path folder = path_.parent_path() / kBackupFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    const DateTime now = clock_->utcNow();
    const std::string stamp = stampForFileName(now);
    fs::path file = folder / (kBackupPrefix + stamp + ".db");
    for (int n = 1; somethingAt(file); ++n) file = folder / fmt::format("{}{}-{}.db", kBackupPrefix, stamp, n);
    // Written beside its name and renamed to it once whole and on disk: a kill halfway leaves a ".part"
    // that is never listed, and the next start clears it.
    const fs::path part = file.string() + ".part";
    removeDatabaseFiles(part);
    // A copy made by SQLite itself is whole even with writes in the journal. It is written without syncs
    // (the copy takes the connection's setting) and made durable below only if it is kept: most starts
    // find the save as the last backup has it and keep nothing, and none waits on four syncs for it.
    exec("PRAGMA synchronous=OFF");
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        const std::string target = part.string();
        sqlite3_bind_text(st, 1, target.data(), int(target.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    const std::string copyError = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
    exec("PRAGMA synchronous=FULL");
    if (rc != SQLITE_DONE) {
        why = copyError;
        removeDatabaseFiles(part);
        return false;
    }
    // Only backups that read back count towards those kept; one that does not could never be restored.
    auto readsBack = [&](const SavedCopy& c) {
        const Inspection in = inspect(c.file);
        return in.newer || !in.unavailable.empty() || in.problems.empty();
    };
    std::vector<SavedCopy> all = copies(path_.parent_path());
    for (const SavedCopy& c : all) {
        if (c.unreadable || !readsBack(c)) continue;
        // The newest earlier backup: the same bytes need no second copy.
        if (readWhole(c.file) == readWhole(part)) {
            removeDatabaseFiles(part);
            return true;
        }
        break;
    }
    const int fd = ::open(part.c_str(), O_RDONLY);
    const bool durable = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (durable) fs::rename(part, file, ec);
    if (!durable || ec) {
        why = "the backup cannot be written to disk: " + (ec ? ec.message() : std::string(std::strerror(errno)));
        removeDatabaseFiles(part);
        return false;
    }
    syncFolder(folder);
    all = copies(path_.parent_path());
    std::set<std::string> daysKept;
    int kept = 0;
    // Today and the days before it, kBackupDays in all.
    const DateTime oldestDay =
        DateTime::parseIso(now.toIso().substr(0, 10) + "T00:00:00Z").value_or(now) - TimeSpan::fromHours(24.0 * (kBackupDays - 1));
    for (const SavedCopy& c : all) {
        // One that does not read back is left as it is, and listed as such, but never takes a good one's place.
        if (c.unreadable || (c.file != file && !readsBack(c))) continue;
        const std::string day = c.name.substr(std::strlen(kBackupPrefix), 10);
        const auto when = DateTime::parseIso(day + "T00:00:00Z");
        bool keep = kept < kBackupsKept;
        if (!keep && when && *when >= oldestDay && !daysKept.count(day)) keep = true;
        if (keep) {
            ++kept;
            daysKept.insert(day);
        } else {
            fs::remove(c.file, ec);
        }
    }
    return true;
}

bool SaveStore::replaceWith(const fs::path& source, std::string& why) {
    if (!db_ || readOnly_ || folderLock_ < 0) {
        why = savingOff_.empty() ? "no save file is open" : savingOff_;
        return false;
    }
    if (!backUp(why)) {
        why = "the save could not be backed up first (" + why + ")";
        return false;
    }
    const fs::path fresh = path_.string() + ".new";
    removeDatabaseFiles(fresh);
    if (!copyFile(source, fresh, why)) return false;
    closeConnection();
    std::error_code ec;
    fs::rename(fresh, path_, ec);
    if (ec) why = ec.message();
    syncFolder(path_.parent_path());
    std::string reopen;
    if (!openConnection(reopen, false)) {
        why = "the save cannot be opened again (" + reopen + ")";
        return false;
    }
    sqlite3_stmt* st = nullptr;
    int version = 1;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = std::max(1, sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    if (version < kFormatVersion && log_) migrate(version, *log_);
    return !ec;
}

bool SaveStore::restore(const std::string& name, std::string& why) {
    const fs::path folder = path_.parent_path();
    const SavedCopy* found = nullptr;
    const std::vector<SavedCopy> all = copies(folder);
    for (const SavedCopy& c : all)
        if (c.name == name) found = &c;
    if (!found) {
        why = fmt::format("no backup or kept save named '{}' (see 'hollowmere save backups')", name);
        return false;
    }
    Inspection in = inspect(found->file);
    if (in.newer) {
        why = fmt::format("'{}' was made by a newer version of the game (save format {})", name, in.version);
        return false;
    }
    if (!in.whole()) {
        why = fmt::format("'{}' does not read back whole ({})", name,
                          in.unavailable.empty() ? in.problems.front() : in.unavailable);
        return false;
    }
    // Taken out first: the backup made before the change may rotate the oldest copies away.
    const fs::path temp = path_.string() + ".restore";
    if (!copyFile(found->file, temp, why)) return false;
    const bool replaced = replaceWith(temp, why);
    std::error_code ec;
    fs::remove(temp, ec);
    return replaced;
}

namespace {

// Whether `inner` is `folder` or lies below it, by the paths the links lead to.
bool within(const fs::path& inner, const fs::path& folder) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(fs::absolute(inner, ec), ec);
    const fs::path b = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai)
        if (bi->empty()) continue;
        else if (ai == a.end() || *ai != *bi) return false;
    return true;
}

// Why an export may not be written at `file`: it may make a new file or replace a plain file of the
// player's, never the save, a file of the save folder (the game's own) or what is not a plain file.
std::string exportTargetRefused(const fs::path& saveFile, const fs::path& file) {
    const std::string instead = notAPlainFile(file);
    if (!instead.empty()) return fmt::format("'{}' is {}; an export replaces only a plain file", file.string(), instead);
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (fs::equivalent(file, saveFile.string() + suffix, ec) && !ec)
            return fmt::format("'{}' is the save itself", file.string());
    if (within(file.parent_path().empty() ? fs::path(".") : file.parent_path(), saveFile.parent_path()))
        return fmt::format("'{}' is in the save folder '{}', which holds the game's own files; export to a file "
                           "elsewhere", file.string(), saveFile.parent_path().string());
    return "";
}

}  // namespace

bool SaveStore::exportSave(const fs::path& saveFile, const fs::path& file, std::string& why) const {
    if (std::string refused = exportTargetRefused(saveFile, file); !refused.empty()) {
        why = refused;
        return false;
    }
    Inspection in = inspect(saveFile);
    if (!in.exists) {
        why = "there is no save to export yet";
        return false;
    }
    if (in.newer) {
        why = fmt::format("the save was made by a newer version of the game (save format {})", in.version);
        return false;
    }
    if (!in.whole()) {
        why = "the save does not read back whole (" + (in.unavailable.empty() ? in.problems.front() : in.unavailable) + ")";
        return false;
    }
    std::string unavailable;
    sqlite3* db = openReadable(saveFile, unavailable);
    if (!db) {
        why = unavailable;
        return false;
    }
    std::vector<std::array<std::string, 3>> rows;
    const bool read = readRows(db, rows, why);
    sqlite3_close(db);
    if (!read) return false;
    Json entries = Json::array();
    for (auto& r : rows) entries.push_back(Json{{"key", r[0]}, {"kind", r[1]}, {"value", Json::parse(r[2])}});
    const std::string body = entries.dump(-1, ' ', false, Json::error_handler_t::replace);
    Json out = Json::object();
    out[kExportTag] = kFormatVersion;
    out["check"] = checkOf(body);
    out["entries"] = std::move(entries);
    // Written into a new file of its own beside the target (never one that stands there already), then
    // renamed over it whole.
    std::string name = file.string() + ".XXXXXX.part";
    const int fd = ::mkstemps(name.data(), 5);
    if (fd < 0) {
        why = fmt::format("cannot write '{}' ({})", file.string(), std::strerror(errno));
        return false;
    }
    const fs::path temp = name;
    const std::string text = out.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
    bool written = true;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) done += size_t(n);
        else if (n < 0 && errno == EINTR) continue;
        else written = false;
    }
    written = written && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    std::error_code ec;
    if (!written) {
        why = fmt::format("cannot write '{}' ({})", file.string(), std::strerror(writeErrno));
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        why = fmt::format("cannot write '{}' ({})", file.string(), ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool SaveStore::importFrom(const fs::path& file, std::string& why) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec || !fs::is_regular_file(file, ec)) {
        why = fmt::format("cannot read '{}'", file.string());
        return false;
    }
    if (size > kMostImportBytes) {
        why = fmt::format("'{}' is larger than any save ({} bytes)", file.string(), size);
        return false;
    }
    std::string text;
    {
        std::ifstream f(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const Json doc = parseValue(text);
    const auto bad = [&](const std::string& what) {
        why = fmt::format("'{}' is not a save export ({})", file.string(), what);
        return false;
    };
    if (!doc.is_object()) return bad("not JSON, or nested too deep");
    auto tag = doc.find(kExportTag);
    if (tag == doc.end() || !tag->is_number_integer()) return bad(fmt::format("no \"{}\" format", kExportTag));
    const int version = tag->get<int>();
    if (version > kFormatVersion) {
        why = fmt::format("'{}' was made by a newer version of the game (save format {}; this one reads up to {})",
                          file.string(), version, kFormatVersion);
        return false;
    }
    if (version < 1) return bad("a save format below 1");
    auto entries = doc.find("entries");
    auto check = doc.find("check");
    if (entries == doc.end() || !entries->is_array()) return bad("no entries");
    if (check == doc.end() || !check->is_string()) return bad("no check");
    if (checkOf(entries->dump(-1, ' ', false, Json::error_handler_t::replace)) != check->get<std::string>())
        return bad("its check does not match: the file was cut short or changed");
    // Written into a file of its own and looked at as any save is, before anything is replaced.
    const fs::path temp = path_.string() + ".import";
    removeDatabaseFiles(temp);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    // A fault of the machine (a full disk, a folder that cannot be written) is not the file's fault.
    std::string machineFault;
    auto failedHere = [&] {
        const int primary = sqlite3_extended_errcode(db) & 0xff;
        if (primary == SQLITE_FULL) machineFault = "the disk is full";
        else if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY ||
                 primary == SQLITE_PERM || primary == SQLITE_NOMEM)
            machineFault = fmt::format("the save folder cannot take it ({})", sqlite3_errmsg(db));
        why = sqlite3_errmsg(db);
        ok = false;
    };
    if (!ok) failedHere();
    auto run = [&](const std::string& sql) {
        if (ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) failedHere();
    };
    run(kCreateTable);
    run(fmt::format("PRAGMA user_version={}", version));
    run("BEGIN");
    sqlite3_stmt* st = nullptr;
    if (ok && sqlite3_prepare_v2(db, "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3)", -1, &st, nullptr) != SQLITE_OK)
        ok = false;
    for (const Json& e : *entries) {
        if (!ok) break;
        if (!e.is_object() || !e.contains("key") || !e.contains("kind") || !e.contains("value") || !e["key"].is_string() ||
            !e["kind"].is_string()) {
            ok = false;
            why = "an entry without key, kind and value";
            break;
        }
        const std::string key = e["key"].get<std::string>(), kind = e["kind"].get<std::string>();
        const std::string value = e["value"].dump(-1, ' ', false, Json::error_handler_t::replace);
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kind.data(), int(kind.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, value.data(), int(value.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) {
            failedHere();
            why = fmt::format("entry \"{}\": {}", shownKey(key), why);
        }
    }
    sqlite3_finalize(st);
    run("COMMIT");
    sqlite3_close(db);
    if (!ok) {
        removeDatabaseFiles(temp);
        if (!machineFault.empty()) {
            why = fmt::format("'{}' cannot be taken in: {}; the save is as it was", file.string(), machineFault);
            return false;
        }
        return bad(why);
    }
    Inspection in = inspect(temp);
    if (!in.unavailable.empty()) {
        removeDatabaseFiles(temp);
        why = fmt::format("'{}' cannot be taken in: {}; the save is as it was", file.string(), in.unavailable);
        return false;
    }
    if (!in.whole()) {
        removeDatabaseFiles(temp);
        return bad("it does not read back whole as a save: " + in.problems.front());
    }
    // The game itself never writes a value out of range: such a file was made by hand.
    if (!in.outOfRange.empty()) {
        removeDatabaseFiles(temp);
        return bad(fmt::format("it holds values the game cannot use: {}{}", in.outOfRange.front(),
                               in.outOfRange.size() > 1 ? fmt::format(", and {} more", in.outOfRange.size() - 1) : ""));
    }
    const bool replaced = replaceWith(temp, why);
    removeDatabaseFiles(temp);
    return replaced;
}

}  // namespace hm
