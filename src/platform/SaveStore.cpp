/*
 * Keeps lists and time stamps under string keys as JSON text in one SQLite file. Saving a list
 * runs JsonWriter over its elements and stores the text through write; loading goes back through
 * read and JsonReader, which gathers problems instead of stopping at the first. Keys are declared
 * before open, because open has inspect check an existing file against that layout. A damaged file
 * is moved aside, a missing one is made, and then the shared statements are prepared. Between
 * begin and commit, one failed write turns the whole save into a rollback.
 */
#include "platform/SaveStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace hm {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Checker::table compares column names, types and order with its own list. Change both together,
// or a file made here is refused the next time it is opened.
constexpr const char* kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL)";
// The last tick of the year 9999. Stored time stamps are accepted from 0 up to and including this
// value.
const int64_t kMaxTicks = DateTime::fromCivil(9999, 12, 31, 23, 59, 59, TimeSpan::TicksPerSecond - 1).ticks;

// These words are stored in the kind column and compared again by read and inspect, so changing
// one makes existing entries unreadable.
const char* kindName(SaveKind kind) { return kind == SaveKind::List ? "list" : "datetime"; }

// A float as the shortest decimal that reads back as the same float, so 0.1f is stored as 0.1.
Json floatJson(double value, bool isFloat) {
    // JSON has no NaN or infinity, so both are stored as null. JsonReader turns null into NaN,
    // which means an infinity comes back as NaN.
    if (!std::isfinite(value)) return nullptr;
    if (!isFloat) return value;
    // Widening 0.1f straight to double would store 0.10000000149011612. Formatting it as a float
    // gives "0.1", and strtod turns that into the double that prints as 0.1.
    return std::strtod(fmt::format("{}", float(value)).c_str(), nullptr);
}

// Writes a record's fields into a JSON object by name (or, for list elements, onto an array).
class JsonWriter final : public FieldVisitor {
public:
    // The writer keeps a reference, so the target must outlive it. Whether the target is an array
    // or an object decides how put stores each value.
    JsonWriter(Json& target, bool timesAsIso) : target_(target), iso_(timesAsIso) {}

    void visit(const char* name, int& v) override { put(name, v); }
    void visit(const char* name, bool& v) override { put(name, v); }
    void visit(const char* name, float& v) override { put(name, floatJson(v, true)); }
    void visit(const char* name, double& v) override { put(name, floatJson(v, false)); }
    void visit(const char* name, std::string& v) override { put(name, v); }
    void visit(const char* name, DateTime& v) override {
        // ISO text is for the listing made by inspect. Saves use ticks, the one form the reader
        // accepts for a time stamp.
        if (iso_) put(name, v.toIso());
        else put(name, v.ticks);
    }
    // Saves hold plain values only; a reference has no meaning in another run.
    void visit(const char* name, ObjectRefSlot&) override { put(name, nullptr); }
    void visit(const char* name, ListSlot& list) override {
        Json array = Json::array();
        JsonWriter inner(array, iso_);
        // The inner writer's target is an array, so each element is appended in index order and
        // its name is ignored.
        for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, inner);
        put(name, std::move(array));
    }
    void visit(const char* name, StructSlot& record) override {
        // Has to come before visitFields, because a field is copied into the JSON at the moment it
        // is visited.
        record.beforeStore();
        Json object = Json::object();
        JsonWriter inner(object, iso_);
        record.visitFields(inner);
        put(name, std::move(object));
    }
    void visit(const char* name, EnumSlot& e) override {
        auto names = e.names();
        const int i = e.index();
        // Storing the name rather than the index keeps old saves valid when the names are
        // reordered. An index outside the names, including a negative one, is written as a number.
        if (i >= 0 && size_t(i) < names.size()) put(name, names[size_t(i)]);
        else put(name, i);
    }

private:
    void put(const char* name, Json value) {
        if (target_.is_array()) target_.push_back(std::move(value));
        else target_[name] = std::move(value);
    }
    Json& target_;
    bool iso_;
};

// Reads a record's fields from a JSON object by name, noting every field that is missing, extra or of
// the wrong shape as `where.field: what`.
class JsonReader final : public FieldVisitor {
public:
    // Record mode: fields are members of `object`.
    JsonReader(const Json& object, std::string where, std::vector<std::string>& problems)
        : object_(&object), where_(std::move(where)), problems_(problems) {}
    // Element mode: whatever is visited is read from `value`.
    static JsonReader element(const Json& value, std::string where, std::vector<std::string>& problems) {
        // In this mode take returns the value itself whatever name is asked for, and problems
        // carry `where` without a field name added.
        JsonReader r(value, std::move(where), problems);
        r.single_ = true;
        return r;
    }

    void visit(const char* name, int& v) override {
        if (const Json* j = take(name)) {
            // The range is checked first because get<int> would narrow silently. 2147483648 is
            // reported and v keeps its former value; 3.0 is refused as well, since it is not
            // stored as an integer.
            if (j->is_number_integer() && fitsInt(*j)) v = j->get<int>();
            else wrong(name, "a 32-bit integer", *j);
        }
    }
    void visit(const char* name, bool& v) override {
        if (const Json* j = take(name)) {
            if (j->is_boolean()) v = j->get<bool>();
            else wrong(name, "true or false", *j);
        }
    }
    void visit(const char* name, float& v) override {
        if (const Json* j = take(name)) {
            if (j->is_number()) v = j->get<float>();
            else if (j->is_null()) v = std::numeric_limits<float>::quiet_NaN();
            else wrong(name, "a number", *j);
        }
    }
    void visit(const char* name, double& v) override {
        if (const Json* j = take(name)) {
            if (j->is_number()) v = j->get<double>();
            else if (j->is_null()) v = std::numeric_limits<double>::quiet_NaN();
            else wrong(name, "a number", *j);
        }
    }
    void visit(const char* name, std::string& v) override {
        if (const Json* j = take(name)) {
            if (j->is_string()) v = j->get<std::string>();
            else wrong(name, "a string", *j);
        }
    }
    void visit(const char* name, DateTime& v) override {
        if (const Json* j = take(name)) {
            if (j->is_number_integer() && ticksInRange(*j)) v = DateTime::fromTicks(j->get<int64_t>());
            else wrong(name, "a time stamp in ticks", *j);
        }
    }
    void visit(const char* name, ObjectRefSlot& ref) override {
        if (const Json* j = take(name)) {
            if (j->is_null()) ref.reset();
            else wrong(name, "null", *j);
        }
    }
    void visit(const char* name, ListSlot& list) override {
        const Json* j = take(name);
        // A missing member has already been noted by take, and the list keeps its contents.
        if (!j) return;
        if (!j->is_array()) {
            wrong(name, "a list", *j);
            return;
        }
        // The elements must exist before they are visited, since visitElement reads into a slot
        // already in the list.
        list.resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            // Each element gets its index in the path, so a bad field in the third record under
            // "party" is reported as "party"[2].field.
            JsonReader inner = element((*j)[i], fmt::format("{}[{}]", at(name), i), problems_);
            list.visitElement(i, inner);
        }
    }
    void visit(const char* name, StructSlot& record) override {
        const Json* j = take(name);
        if (!j) return;
        if (!j->is_object()) {
            wrong(name, "a record", *j);
            return;
        }
        // The nested reader works in record mode even when this one reads a single element, so the
        // names of the record's own fields are looked up and checked.
        JsonReader inner(*j, at(name), problems_);
        record.visitFields(inner);
        // Needs every field to have been visited already, otherwise members that are still to be
        // claimed would be reported as extra.
        inner.noteExtras();
        // Runs last so that the record sees all its fields read. It also runs when problems were
        // noted, in which case some fields still hold their earlier values.
        record.afterLoad();
    }
    void visit(const char* name, EnumSlot& e) override {
        if (const Json* j = take(name)) {
            auto names = e.names();
            // The match is exact and case-sensitive. A string that matches no name, and anything
            // that is not a string, falls through to the report below.
            if (j->is_string())
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == j->get<std::string>()) {
                        e.setIndex(int(i));
                        return;
                    }
            wrong(name, "one of its names", *j);
        }
    }

    // Members of the record that no field claimed.
    void noteExtras() {
        // A single value has no members to claim, and seen_ stays empty in that mode.
        if (single_ || !object_->is_object()) return;
        for (auto it = object_->begin(); it != object_->end(); ++it)
            if (!seen_.count(it.key())) problems_.push_back(fmt::format("{}.{}: no such field", where_, it.key()));
    }

private:
    std::string at(const char* name) const { return single_ ? where_ : where_ + "." + name; }
    // Finds the JSON for a field and marks its name as claimed. Null means the member is absent
    // and already reported, so callers simply leave the field as it is. The pointer refers into
    // the parsed document and is valid only as long as that lives.
    const Json* take(const char* name) {
        if (single_) return object_;
        seen_.insert(name);
        auto it = object_->find(name);
        if (it == object_->end()) {
            problems_.push_back(fmt::format("{}.{}: missing", where_, name));
            return nullptr;
        }
        return &*it;
    }
    void wrong(const char* name, const char* wanted, const Json& got) {
        std::string text = got.dump();
        // A text longer than 40 bytes is cut to 37 plus three dots, so the excerpt is never longer
        // than 40.
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        problems_.push_back(fmt::format("{}: wants {}, has {}", at(name), wanted, text));
    }
    static bool fitsInt(const Json& j) {
        // The parser holds non-negative integers as unsigned. Reading 18446744073709551615 as
        // int64_t would give -1 and pass the signed test, so unsigned values are compared as
        // unsigned.
        if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
        const int64_t v = j.get<int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    static bool ticksInRange(const Json& j) {
        // Same split as in fitsInt: a huge unsigned value must not wrap round before it is
        // compared.
        if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(kMaxTicks);
        const int64_t v = j.get<int64_t>();
        return v >= 0 && v <= kMaxTicks;
    }

    const Json* object_;
    std::string where_;
    std::vector<std::string>& problems_;
    bool single_ = false;
    std::set<std::string> seen_;
};

// With timesAsIso false this gives the stored form, which decodeList can read back; with true it
// gives the form for showing.
std::string encodeList(ListSlot& list, bool timesAsIso) {
    Json array = Json::array();
    JsonWriter writer(array, timesAsIso);
    for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, writer);
    return array.dump();
}

// Reads a stored list into `list`; problems are named after the key.
void decodeList(const Json& value, ListSlot& list, const std::string& key, std::vector<std::string>& problems) {
    // Element mode makes the whole value the list, so the key passed to visit is not looked up and
    // serves only to name problems.
    JsonReader reader = JsonReader::element(value, key, problems);
    reader.visit(key.c_str(), list);
}

// Gives nothing for a value that is not an integer or lies outside 0 to kMaxTicks. A discarded
// parse result is not an integer either, so callers may pass one without testing it first.
std::optional<DateTime> decodeDateTime(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(kMaxTicks)
                                   : value.get<int64_t>() < 0 || value.get<int64_t>() > kMaxTicks)
        return std::nullopt;
    return DateTime::fromTicks(value.get<int64_t>());
}

// Whether an SQLite failure means the file itself is damaged or foreign (rather than locked or denied).
bool isDamage(int code) {
    // SQLite keeps the primary code in the low eight bits of an extended one: 267, a form of
    // SQLITE_CORRUPT, gives 267 & 0xff = 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH || primary == SQLITE_RANGE ||
           primary == SQLITE_TOOBIG || primary == SQLITE_EMPTY;
}

// A read-only look at an open database: every problem with its shape and contents.
struct Checker {
    sqlite3* db;
    std::vector<std::string>& problems;
    std::string& unavailable;

    // Returns false in every case, so a check can report and leave in one statement.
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
        // quick_check gives a single row "ok" for a sound file and otherwise a row for each
        // finding, so all rows are read and each finding is kept.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!text || std::string(text) != "ok") {
                problems.push_back(fmt::format("damaged: {}", text ? text : "?"));
                ok = false;
            }
        }
        // The loop also ends on an error such as a lock, which must not pass for a finished check.
        if (rc != SQLITE_DONE) ok = failed(rc, "checking the file");
        sqlite3_finalize(st);
        return ok;
    }

    bool table() {
        sqlite3_stmt* st = nullptr;
        // For a table that does not exist this query succeeds with no rows, which is why an empty
        // column list is reported below as a missing table. Sorting by cid matters because the
        // comparison depends on order.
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

// Makes a time usable in a file name: 12:30:05 becomes 12-30-05.
std::string stampForFileName(DateTime t) {
    std::string s = t.toIso();
    for (char& c : s)
        if (c == ':') c = '-';
    return s;
}

// A rename changes the folder, not the file, so the folder itself has to be flushed for the new
// name to survive a power cut. Nothing is reported if that cannot be done.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeDatabaseFiles(const fs::path& file) {
    std::error_code ec;
    // SQLite finds its side files by name, so they have to go together with the database they
    // belong to. Files that are not there are passed over.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ec);
}

}  // namespace

fs::path SaveStore::defaultFolder() {
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/hollowmere; with neither
    // variable set, the path is relative to the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "hollowmere";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "hollowmere";
}

SaveStore::SaveStore() = default;
SaveStore::~SaveStore() { close(); }

// Declaring a key again replaces its kind and factory but keeps its place in the order, which is
// also the order inspect lists entries in. Without a factory, a list is only checked to be an
// array.
void SaveStore::declare(std::string key, SaveKind kind, std::function<std::unique_ptr<OwnedList>()> makeList) {
    for (auto& d : layout_)
        if (d.key == key) {
            d.kind = kind;
            d.makeList = std::move(makeList);
            return;
        }
    layout_.push_back({std::move(key), kind, std::move(makeList)});
}

// Null for a key nobody declared. inspect still shows such an entry, going by its stored kind
// alone.
const SaveStore::Declared* SaveStore::declared(const std::string& key) const {
    for (auto& d : layout_)
        if (d.key == key) return &d;
    return nullptr;
}

// Works on a connection of its own and leaves db_ alone, so it needs no open store. A missing file
// gives exists = false and no problems; keys and json hold only the entries that passed every
// check.
SaveStore::Inspection SaveStore::inspect(const fs::path& file) const {
    Inspection in;
    std::error_code ec;
    if (!fs::exists(file, ec)) return in;
    in.exists = true;
    if (fs::is_directory(file, ec)) {
        in.problems.push_back("a folder, not a file");
        return in;
    }
    // SQLite accepts a zero-length file as an empty database, so this case is caught by size and
    // gets a clearer message.
    if (fs::file_size(file, ec) == 0 && !ec) {
        in.problems.push_back("the file is empty");
        return in;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // No rights to write (a read-only copy): look without writing.
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    }
    if (rc != SQLITE_OK) {
        in.unavailable = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return in;
    }
    // Waits up to two seconds for another connection's lock. If it is still held after that, the
    // failure counts as unavailable and not as damage.
    sqlite3_busy_timeout(db, 2000);
    Checker check{db, in.problems, in.unavailable};
    if (!check.integrity() || !check.table()) {
        sqlite3_close(db);
        return in;
    }

    struct Row {
        std::string key, kind, value;
    };
    std::vector<Row> rows;
    sqlite3_stmt* st = nullptr;
    // A TEXT column in SQLite can still hold a blob, so the actual storage type of each value is
    // fetched along with it.
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value, typeof(key), typeof(kind), typeof(value) FROM entries", -1,
                            &st, nullptr);
    if (rc != SQLITE_OK) {
        check.failed(rc, "reading the entries");
        sqlite3_close(db);
        return in;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(st, col);
            // The length comes from SQLite rather than from the terminator, so text with a zero
            // byte inside is kept whole. It is asked for after the text, because fetching the text
            // may convert the value.
            return std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(st, col)));
        };
        Row r{text(0), text(1), text(2)};
        if (text(3) != "text" || text(4) != "text" || text(5) != "text")
            in.problems.push_back(fmt::format("\"{}\": stored as {} {} {}, not text", r.key, text(3), text(4), text(5)));
        else rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) check.failed(rc, "reading the entries");
    sqlite3_finalize(st);
    sqlite3_close(db);
    // A file that could not be read to the end says nothing reliable about its entries, so none
    // are listed.
    if (!in.unavailable.empty()) return in;

    Json shown = Json::object();
    // Checks one row and adds it to the listing only if it passes. A bad row is noted and skipped,
    // so the others are still examined.
    auto show = [&](const Row& r) {
        const Declared* d = declared(r.key);
        const std::string where = "\"" + r.key + "\"";
        SaveKind kind;
        if (r.kind == "list") kind = SaveKind::List;
        else if (r.kind == "datetime") kind = SaveKind::DateTime;
        else {
            in.problems.push_back(fmt::format("{}: unknown kind '{}'", where, r.kind));
            return;
        }
        if (d && d->kind != kind) {
            in.problems.push_back(fmt::format("{}: holds a {}, wants a {}", where, r.kind, kindName(d->kind)));
            return;
        }
        // The last argument turns exceptions off; bad text comes back as a discarded value
        // instead.
        Json value = Json::parse(r.value, nullptr, false);
        if (value.is_discarded()) {
            in.problems.push_back(fmt::format("{}: not JSON", where));
            return;
        }
        if (kind == SaveKind::DateTime) {
            auto t = decodeDateTime(value);
            if (!t) in.problems.push_back(fmt::format("{}: wants a time stamp in ticks, has {}", where, r.value));
            else shown[r.key] = t->toIso();
            return;
        }
        if (!value.is_array()) {
            in.problems.push_back(fmt::format("{}: wants a list", where));
            return;
        }
        if (!d || !d->makeList) {
            // With no factory the field types are unknown, so the list is shown as stored and
            // times inside it stay in ticks.
            shown[r.key] = value;
            return;
        }
        auto list = d->makeList();
        // Problems from earlier rows are already in the list, so only growth counts: if it goes
        // from 2 to 3 while decoding, this entry is left out.
        const size_t before = in.problems.size();
        decodeList(value, list->slot(), where, in.problems);
        // Encoding the decoded list again, rather than showing the stored text, is what turns
        // ticks into readable times.
        if (in.problems.size() == before) shown[r.key] = Json::parse(encodeList(list->slot(), true));
    };
    // Declared keys in their order, then any other in key order.
    std::set<std::string> done;
    for (auto& d : layout_)
        for (auto& r : rows)
            if (r.key == d.key) {
                show(r);
                done.insert(r.key);
            }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    for (auto& r : rows)
        if (!done.count(r.key)) show(r);
    for (auto it = shown.begin(); it != shown.end(); ++it) in.keys.push_back(it.key());
    in.json = shown.dump(2);
    return in;
}

// Returns true only with a connection ready for use. Each failure is logged and leaves the store
// closed, so later loads return false and writes are refused. The log is kept by pointer and must
// outlive its use here.
bool SaveStore::open(const fs::path& folder, const Clock& clock, Log& log) {
    close();
    log_ = &log;
    path_ = folder / kFileName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        log.error(fmt::format("save folder '{}' cannot be made ({}); the game will not be saved", folder.string(),
                              ec.message()));
        return false;
    }
    // A new file is made under this name and renamed into place, so save.db is never half made.
    const fs::path fresh = path_.string() + ".new";
    // A run that stopped inside createFresh can leave this file behind, and creating the table
    // again in it would fail.
    removeDatabaseFiles(fresh);

    std::string why;
    if (fs::exists(path_, ec)) {
        Inspection in = inspect(path_);
        // Tested before the problems: a locked or forbidden file may be perfectly good, so it is
        // neither moved nor replaced.
        if (!in.unavailable.empty()) {
            log.error(fmt::format("save file '{}' cannot be opened ({}); the game will not be saved", path_.string(),
                                  in.unavailable));
            return false;
        }
        if (!in.problems.empty()) {
            // Keep the unreadable file, and its journal, beside it under a name of its own.
            const std::string stamp = stampForFileName(clock.utcNow());
            fs::path aside = path_.string() + ".unreadable-" + stamp;
            // Two files set aside with the same stamp must not overwrite each other; the second
            // gets "-1" at the end, the next "-2".
            for (int n = 1; fs::exists(aside, ec); ++n) aside = fmt::format("{}.unreadable-{}-{}", path_.string(), stamp, n);
            fs::rename(path_, aside, ec);
            // Giving up here keeps the old file in place instead of starting a new game over it.
            if (ec) {
                log.error(fmt::format("save file '{}' cannot be read ({}) nor moved aside ({}); the game will not be saved",
                                      path_.string(), in.problems.front(), ec.message()));
                return false;
            }
            // The side files take the new base name so that SQLite still finds them beside the old
            // file and does not pair them with the new one.
            for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                std::error_code ignored;
                if (fs::exists(path_.string() + suffix, ignored))
                    fs::rename(path_.string() + suffix, aside.string() + suffix, ignored);
            }
            syncFolder(folder);
            std::string what = in.problems.front();
            if (in.problems.size() > 1) what += fmt::format(", and {} more", in.problems.size() - 1);
            log.error(fmt::format("save file '{}' cannot be read ({}); kept it as '{}' and starting a new game",
                                  path_.string(), what, aside.filename().string()));
        }
    }
    // Covers both a first run and a file that was just moved aside.
    if (!fs::exists(path_, ec) && !createFresh(why)) {
        log.error(fmt::format("save file '{}' cannot be made ({}); the game will not be saved", path_.string(), why));
        return false;
    }
    if (!openConnection(why)) {
        log.error(fmt::format("save file '{}' cannot be opened ({}); the game will not be saved", path_.string(), why));
        // openConnection can fail with the handle open and some statements prepared; this releases
        // them.
        close();
        return false;
    }
    return true;
}

bool SaveStore::createFresh(std::string& why) {
    const fs::path fresh = path_.string() + ".new";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK;
    // After the first failure the remaining statements are skipped, so `why` keeps the message of
    // the original error.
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
    run("PRAGMA journal_mode=WAL");
    run("PRAGMA synchronous=FULL");
    run(kCreateTable);
    // Closing checkpoints the journal into the file, so the renamed file stands alone.
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        why = "cannot close";
        ok = false;
    }
    if (ok) {
        std::error_code ec;
        // Both names are in one folder, so the rename puts the finished file in place in a single
        // step.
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

bool SaveStore::openConnection(std::string& why) {
    // Without the create flag a missing file is an error here, not a new database without a table.
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // The synchronous setting belongs to the connection and not to the file, so what createFresh
    // set does not carry over.
    if (!exec("PRAGMA journal_mode=WAL", &why) || !exec("PRAGMA synchronous=FULL", &why)) return false;
    auto prepare = [&](const char* sql, sqlite3_stmt** st) {
        if (sqlite3_prepare_v2(db_, sql, -1, st, nullptr) == SQLITE_OK) return true;
        why = sqlite3_errmsg(db_);
        return false;
    };
    // The chain stops at the first failure, leaving its message in `why`. The insert updates an
    // existing key, so saving twice leaves one row with the latest kind and value.
    return prepare("SELECT 1 FROM entries WHERE key = ?1", &hasStmt_) &&
           prepare("SELECT kind, value FROM entries WHERE key = ?1", &readStmt_) &&
           prepare("INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                   &writeStmt_);
}

// The order matters: the rollback needs a live connection, and sqlite3_close refuses while
// statements are not finalized. Clearing the pointers lets it be called repeatedly, as open and
// the destructor do.
void SaveStore::close() {
    if (inTransaction_) rollback();
    for (sqlite3_stmt** st : {&hasStmt_, &readStmt_, &writeStmt_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SaveStore::exec(const char* sql, std::string* why) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK && why) *why = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    return rc == SQLITE_OK;
}

void SaveStore::writeFailed(const std::string& what) const {
    if (log_) log_->error(fmt::format("save file '{}': {}", path_.string(), what));
}

// Tells only that the key is present; read may still refuse it for holding the other kind.
bool SaveStore::hasKey(const std::string& key) const {
    if (!db_) return false;
    sqlite3_reset(hasStmt_);
    sqlite3_bind_text(hasStmt_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(hasStmt_) == SQLITE_ROW;
    // A statement left in mid-step would keep its read open, so it is reset as soon as the answer
    // is known.
    sqlite3_reset(hasStmt_);
    sqlite3_clear_bindings(hasStmt_);
    return found;
}

// Outside a transaction each write takes effect by itself. Inside one, a failure is remembered so
// that commit cannot keep half a save, even if the caller ignores the result.
bool SaveStore::write(const std::string& key, SaveKind kind, const std::string& value) {
    if (!db_) {
        writeFailed(fmt::format("\"{}\" not written: no save file is open", key));
        transactionFailed_ = true;
        return false;
    }
    const char* kindText = kindName(kind);
    sqlite3_reset(writeStmt_);
    sqlite3_bind_text(writeStmt_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    // The kind text is a literal that outlives the step, so SQLite need not copy it as it does the
    // key and value.
    sqlite3_bind_text(writeStmt_, 2, kindText, -1, SQLITE_STATIC);
    sqlite3_bind_text(writeStmt_, 3, value.data(), int(value.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(writeStmt_);
    sqlite3_reset(writeStmt_);
    sqlite3_clear_bindings(writeStmt_);
    if (rc != SQLITE_DONE) {
        writeFailed(fmt::format("\"{}\" not written: {}", key, sqlite3_errmsg(db_)));
        transactionFailed_ = true;
        return false;
    }
    return true;
}

// A key that is absent gives false without a log line, while an entry of the other kind is logged.
// `value` is changed only on success.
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
        } else if (log_) {
            log_->error(fmt::format("save file '{}': \"{}\" does not hold a {}", path_.string(), key, kindName(kind)));
        }
    }
    sqlite3_reset(readStmt_);
    sqlite3_clear_bindings(readStmt_);
    return found;
}

bool SaveStore::saveListSlot(const std::string& key, ListSlot& list) {
    return write(key, SaveKind::List, encodeList(list, false));
}

// Decoding goes straight into the caller's list, so after a decoding problem it may already be
// resized or partly filled; use it only when this returns true. Only the first problem is logged.
bool SaveStore::loadListSlot(const std::string& key, ListSlot& list) const {
    std::string text;
    if (!read(key, SaveKind::List, text)) return false;
    std::vector<std::string> problems;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) problems.push_back("\"" + key + "\": not JSON");
    else decodeList(value, list, "\"" + key + "\"", problems);
    if (!problems.empty()) {
        if (log_) log_->error(fmt::format("save file '{}': {}", path_.string(), problems.front()));
        return false;
    }
    return true;
}

bool SaveStore::saveDateTime(const std::string& key, DateTime value) {
    // Plain digits are valid JSON, so the same parser reads them back.
    return write(key, SaveKind::DateTime, std::to_string(value.ticks));
}

bool SaveStore::loadDateTime(const std::string& key, DateTime& out) const {
    std::string text;
    if (!read(key, SaveKind::DateTime, text)) return false;
    auto t = decodeDateTime(Json::parse(text, nullptr, false));
    if (!t) {
        if (log_) log_->error(fmt::format("save file '{}': \"{}\" is not a time stamp", path_.string(), key));
        return false;
    }
    // Reached only with a valid time, so on failure the caller's value stands.
    out = *t;
    return true;
}

bool SaveStore::begin() {
    if (!db_) {
        writeFailed("no save file is open");
        return false;
    }
    // Transactions do not nest; a second begin is refused and leaves the running one as it was.
    if (inTransaction_) return false;
    std::string why;
    // IMMEDIATE takes the write lock now, so a conflict with another connection shows here and not
    // halfway through the writes.
    if (!exec("BEGIN IMMEDIATE", &why)) {
        writeFailed("cannot start a save: " + why);
        return false;
    }
    inTransaction_ = true;
    // A write that failed before this transaction must not condemn it.
    transactionFailed_ = false;
    return true;
}

// All or nothing: if the second of three writes failed, the first and third are undone too and
// this returns false.
bool SaveStore::commit() {
    if (!inTransaction_) return false;
    if (transactionFailed_) {
        rollback();
        return false;
    }
    std::string why;
    if (!exec("COMMIT", &why)) {
        writeFailed("save not written: " + why);
        // A failed COMMIT can leave the transaction open, which would block the next begin.
        rollback();
        return false;
    }
    inTransaction_ = false;
    return true;
}

void SaveStore::rollback() {
    if (!inTransaction_) return;
    // The result is ignored because SQLite may already have rolled back by itself after a serious
    // error; the flags are cleared either way.
    exec("ROLLBACK");
    inTransaction_ = false;
    transactionFailed_ = false;
}

}  // namespace hm
