// The save store of the browser build: the whole save is one value of the page's localStorage, under
// "hollowmere:" + the save folder + "/save.db", a JSON object {"format": N, "entries": {key: {"kind",
// "value"}}} with the values as the desktop keeps them. Every write outside a group, and every group at
// its commit, stores the whole object with one setItem: the browser stores it whole or not at all, and
// a write it refuses (storage full, storage off) leaves the last good save and is reported as failed.
//
// A stored save that does not read back whole is never written over: it is kept under the same key with
// ".unreadable-" and a time stamp after it, one error in the log names that key and what is wrong, and a
// new game starts. Export and import write and read the desktop's export format (the page offers them as
// a download and an upload); backups and restore are the desktop's commands and not offered here.
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/save/SaveRecordJson.h"
#include "platform/save/SaveStore.h"

extern "C" {
// The page's storage: get answers the value's length (-1 when there is none) and copies at most
// `capacity` bytes of it; set answers 0 when the browser refused the value.
__attribute__((import_module("hm"), import_name("storage_get"))) int hm_storage_get(const char* key, int keyLength,
                                                                                      char* out, int capacity);
__attribute__((import_module("hm"), import_name("storage_set"))) int hm_storage_set(const char* key, int keyLength,
                                                                                      const char* value,
                                                                                      int valueLength);
__attribute__((import_module("hm"), import_name("storage_remove"))) void hm_storage_remove(const char* key,
                                                                                            int keyLength);
}

namespace hm {

namespace fs = std::filesystem;
using namespace saverecord;

namespace {

struct Entry {
    std::string kind, value;
};
using Entries = std::map<std::string, Entry>;

// What each open store holds; SaveStore's own members are the desktop's, so this is kept beside it.
struct Stored {
    std::string key;
    Entries entries;        // as last stored
    Entries pending;        // with the writes of the group not yet committed
};
std::map<const SaveStore*, Stored>& openStores() {
    static std::map<const SaveStore*, Stored> stores;
    return stores;
}

std::optional<std::string> storageGet(const std::string& key) {
    const int length = hm_storage_get(key.data(), int(key.size()), nullptr, 0);
    if (length < 0) return std::nullopt;
    std::string value(size_t(length), '\0');
    hm_storage_get(key.data(), int(key.size()), value.data(), length);
    return value;
}

bool storageSet(const std::string& key, const std::string& value) {
    return hm_storage_set(key.data(), int(key.size()), value.data(), int(value.size())) != 0;
}

std::string encode(const Entries& entries) {
    Json j = Json::object();
    j["format"] = SaveStore::kFormatVersion;
    Json e = Json::object();
    for (const auto& [key, entry] : entries) e[key] = {{"kind", entry.kind}, {"value", entry.value}};
    j["entries"] = std::move(e);
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string stampForKey(DateTime t) {
    std::string iso = t.toIso();
    for (char& c : iso)
        if (c == ':') c = '-';
    return iso;
}

}  // namespace

SaveStore::SaveStore() = default;
SaveStore::~SaveStore() { close(); }

namespace {

// The stored object's entries, or what is wrong with its shape.
void readStored(const std::string& text, Entries& out, std::vector<std::string>& problems, int& version) {
    const Json j = parseValue(text);
    if (j.is_discarded() || !j.is_object()) {
        problems.push_back("not a save (a JSON object)");
        return;
    }
    if (!j.contains("format") || !j["format"].is_number_integer()) {
        problems.push_back("\"format\": missing or not a whole number");
        return;
    }
    version = j["format"].get<int>();
    if (!j.contains("entries") || !j["entries"].is_object()) {
        problems.push_back("\"entries\": missing or not an object");
        return;
    }
    for (const auto& [key, e] : j["entries"].items()) {
        if (!e.is_object() || !e.contains("kind") || !e["kind"].is_string() || !e.contains("value") ||
            !e["value"].is_string()) {
            problems.push_back(fmt::format("\"{}\": not an entry with a kind and a value", key));
            continue;
        }
        out[key] = {e["kind"].get<std::string>(), e["value"].get<std::string>()};
    }
}

}  // namespace

// The stored save of `file` (its key is "hollowmere:" + the path) looked at as open() reads it: each
// declared key must read back as what it is declared to be, as the desktop checks a file.
SaveStore::Inspection SaveStore::inspect(const fs::path& file) const {
    Inspection in;
    const std::optional<std::string> text = storageGet("hollowmere:" + file.string());
    if (!text) return in;
    in.exists = true;
    Entries entries;
    readStored(*text, entries, in.problems, in.version);
    if (!in.problems.empty()) return in;
    if (in.version > kFormatVersion) {
        in.newer = true;
        return in;
    }
    // No key or value larger than the game ever writes, as the desktop checks its file.
    for (const auto& [key, entry] : entries) {
        if (int64_t(key.size()) > kMostKeyBytes)
            in.problems.push_back(fmt::format("\"{}...\": a key of {} bytes; a save's keys are at most {}",
                                              key.substr(0, 40), key.size(), kMostKeyBytes));
        else if (int64_t(entry.value.size()) > kMostValueBytes)
            in.problems.push_back(fmt::format("\"{}\": a value of {} bytes; a save holds at most {} under a key", key,
                                              entry.value.size(), kMostValueBytes));
    }
    if (!in.problems.empty()) return in;
    bool anyList = false;
    for (const Declared& d : layout_) {
        auto it = entries.find(d.key);
        if (it == entries.end()) continue;
        const std::string where = "\"" + d.key + "\"";
        if (it->second.kind != kindName(d.kind)) {
            in.problems.push_back(fmt::format("{}: holds a {}, wants a {}", where, it->second.kind, kindName(d.kind)));
            continue;
        }
        const Json value = parseValue(it->second.value);
        if (value.is_discarded()) {
            in.problems.push_back(where + ": not JSON, or nested too deep");
        } else if (d.kind == SaveKind::DateTime) {
            if (!decodeDateTime(value)) in.problems.push_back(where + ": not a time stamp");
        } else {
            anyList = true;
            auto list = d.makeList();
            const size_t before = in.problems.size();
            decodeList(value, list->slot(), where, in.problems, &in.warnings);
            // What loading would bring into the game's range (an import holding any is refused).
            if (in.problems.size() == before && d.range) {
                std::vector<std::string> changed;
                d.range(list->items(), changed);
                for (std::string& c : changed) in.outOfRange.push_back(where + c);
            }
        }
    }
    if (in.problems.empty() && anyList && !marker_.empty() && !entries.count(marker_))
        in.problems.push_back(fmt::format("\"{}\" is missing: part of a save was lost", marker_));
    return in;
}

bool SaveStore::open(const fs::path& folder, const Clock& clock, Log& log) {
    close();
    log_ = &log;
    clock_ = &clock;
    path_ = folder / kFileName;
    savingOff_.clear();
    movedAside_.clear();
    Stored& stored = openStores()[this];
    stored = Stored{};
    stored.key = "hollowmere:" + path_.string();
    const std::optional<std::string> text = storageGet(stored.key);
    std::vector<std::string> problems;
    if (text) {
        const Inspection in = inspect(path_);
        if (in.newer) {
            savingOff_ = fmt::format("the save '{}' was made by a newer version of the game (save format {}; this one "
                                     "reads up to {}) and is left as it is",
                                     stored.key, in.version, kFormatVersion);
            log.error(savingOff_ + "; the game will not be saved");
            return false;
        }
        problems = in.problems;
        if (problems.empty()) {
            int version = 0;
            readStored(*text, stored.entries, problems, version);
        }
    }
    if (!problems.empty()) {
        std::string aside = stored.key + ".unreadable-" + stampForKey(clock.utcNow());
        for (int n = 1; storageGet(aside); ++n) aside = fmt::format("{}.unreadable-{}-{}", stored.key, stampForKey(clock.utcNow()), n);
        if (!storageSet(aside, *text)) {
            savingOff_ = fmt::format("the save '{}' cannot be read ({}) nor kept aside (the browser's storage "
                                     "refused it)",
                                     stored.key, problems.front());
            log.error(savingOff_ + "; the game will not be saved");
            stored.entries.clear();
            return false;
        }
        hm_storage_remove(stored.key.data(), int(stored.key.size()));
        movedAside_ = aside;
        std::string what = problems.front();
        if (problems.size() > 1) what += fmt::format(", and {} more", problems.size() - 1);
        log.error(fmt::format("save '{}' cannot be read ({}); kept it as '{}' and starting a new game", stored.key,
                              what, aside));
        stored.entries.clear();
    }
    stored.pending = stored.entries;
    // Marks the store open for isOpen(); the desktop's handle itself is never used here.
    db_ = reinterpret_cast<sqlite3*>(&stored);
    return true;
}

void SaveStore::close() {
    if (inTransaction_) rollback();
    db_ = nullptr;
    openStores().erase(this);
}

namespace {
Stored& of(const SaveStore* store) { return openStores()[store]; }
}  // namespace

bool SaveStore::hasKey(const std::string& key) const { return db_ && of(this).pending.count(key) > 0; }

void SaveStore::writeFailed(const std::string& what) const {
    Stored& stored = of(this);
    lastFailure_ = what;
    if (log_) log_->error(fmt::format("save '{}': {}", stored.key, what));
}

bool SaveStore::write(const std::string& key, SaveKind kind, const std::string& value) {
    Stored& stored = of(this);
    if (!db_) {
        writeFailed(fmt::format("\"{}\" not written: {}", key, savingOff_.empty() ? "no save is open" : savingOff_));
        transactionFailed_ = true;
        if (!inTransaction_) ++failedSaves_;
        return false;
    }
    stored.pending[key] = {kindName(kind), value};
    if (inTransaction_) return true;
    if (!storageSet(stored.key, encode(stored.pending))) {
        stored.pending = stored.entries;
        writeFailed(fmt::format("\"{}\" not written: the browser's storage refused the save", key));
        ++failedSaves_;
        return false;
    }
    stored.entries = stored.pending;
    return true;
}

bool SaveStore::read(const std::string& key, SaveKind kind, std::string& value) const {
    Stored& stored = of(this);
    if (!db_) return false;
    auto it = stored.pending.find(key);
    if (it == stored.pending.end()) return false;
    if (it->second.kind != kindName(kind)) {
        if (log_) log_->error(fmt::format("save '{}': \"{}\" does not hold a {}", stored.key, key, kindName(kind)));
        return false;
    }
    value = it->second.value;
    return true;
}

bool SaveStore::begin() {
    if (!db_) {
        writeFailed(savingOff_.empty() ? "no save is open" : savingOff_);
        ++failedSaves_;
        return false;
    }
    if (inTransaction_) return false;
    inTransaction_ = true;
    transactionFailed_ = false;
    return true;
}

bool SaveStore::commit() {
    Stored& stored = of(this);
    if (!inTransaction_) return false;
    if (transactionFailed_ || !storageSet(stored.key, encode(stored.pending))) {
        if (!transactionFailed_) writeFailed("save not written: the browser's storage refused it");
        rollback();
        ++failedSaves_;
        return false;
    }
    stored.entries = stored.pending;
    inTransaction_ = false;
    return true;
}

void SaveStore::rollback() {
    Stored& stored = of(this);
    if (!inTransaction_) return;
    stored.pending = stored.entries;
    inTransaction_ = false;
    transactionFailed_ = false;
}


std::vector<SaveStore::SavedCopy> SaveStore::copies(const fs::path&) { return {}; }

namespace {
constexpr const char* kNotInBrowser = "backups and restore are the desktop game's commands";
}

bool SaveStore::backUp(std::string& why) {
    why = kNotInBrowser;
    return false;
}
bool SaveStore::restore(const std::string&, std::string& why) {
    why = kNotInBrowser;
    return false;
}
namespace {

// The export file's format, as the desktop's `save export` writes and `save import` reads it, so a save
// moves between the browser and the desktop both ways.
constexpr const char* kExportTag = "hollowmere save";
constexpr uintmax_t kMostImportBytes = 64u << 20;

// FNV-1a over the entries as written: enough to tell a file that was cut short or edited by hand.
std::string checkOf(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return fmt::format("fnv1a64:{:016x}", h);
}

std::string dumped(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// The file is written in the page's memory (the page offers it as a download).
bool SaveStore::exportSave(const fs::path& saveFile, const fs::path& file, std::string& why) const {
    const Inspection in = inspect(saveFile);
    if (!in.exists) {
        why = "there is no save to export yet";
        return false;
    }
    if (in.newer) {
        why = fmt::format("the save was made by a newer version of the game (save format {})", in.version);
        return false;
    }
    if (!in.whole()) {
        why = "the save does not read back whole (" + in.problems.front() + ")";
        return false;
    }
    Entries entries;
    std::vector<std::string> problems;
    int version = 0;
    readStored(*storageGet("hollowmere:" + saveFile.string()), entries, problems, version);
    Json list = Json::array();
    for (const auto& [key, e] : entries) {
        const Json value = parseValue(e.value);
        if (value.is_discarded()) {
            why = fmt::format("\"{}\" is not JSON", key);
            return false;
        }
        list.push_back(Json{{"key", key}, {"kind", e.kind}, {"value", value}});
    }
    Json out = Json::object();
    out[kExportTag] = kFormatVersion;
    out["check"] = checkOf(dumped(list));
    out["entries"] = std::move(list);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << out.dump(1, ' ', false, Json::error_handler_t::replace) << "\n";
    f.flush();
    if (!f) {
        why = fmt::format("cannot write '{}'", file.string());
        return false;
    }
    return true;
}

// The file (put in the page's memory by the page, from the player's upload) is checked as the desktop
// checks it, stored beside the save and looked at as any save is before it takes the save's place. The
// save it replaces is kept under "….replaced-TIME", as the desktop keeps it among its backups.
bool SaveStore::importFrom(const fs::path& file, std::string& why) {
    Stored& stored = of(this);
    if (!db_) {
        why = savingOff_.empty() ? "no save is open" : savingOff_;
        return false;
    }
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) {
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
    if (checkOf(dumped(*entries)) != check->get<std::string>())
        return bad("its check does not match: the file was cut short or changed");
    Entries imported;
    for (const Json& e : *entries) {
        if (!e.is_object() || !e.contains("key") || !e.contains("kind") || !e.contains("value") || !e["key"].is_string() ||
            !e["kind"].is_string())
            return bad("an entry without key, kind and value");
        imported[e["key"].get<std::string>()] = {e["kind"].get<std::string>(), dumped(e["value"])};
    }
    Json record = Json::object();
    record["format"] = version;
    Json members = Json::object();
    for (const auto& [key, entry] : imported) members[key] = {{"kind", entry.kind}, {"value", entry.value}};
    record["entries"] = std::move(members);
    const fs::path candidate = path_.string() + ".import";
    const std::string candidateKey = "hollowmere:" + candidate.string();
    if (!storageSet(candidateKey, dumped(record))) {
        why = "the browser's storage refused the imported save";
        return false;
    }
    const Inspection in = inspect(candidate);
    hm_storage_remove(candidateKey.data(), int(candidateKey.size()));
    if (!in.whole()) return bad("it does not read back whole as a save: " + in.problems.front());
    // The game itself never writes a value out of range: such a file was made by hand.
    if (!in.outOfRange.empty())
        return bad(fmt::format("it holds values the game cannot use: {}{}", in.outOfRange.front(),
                               in.outOfRange.size() > 1 ? fmt::format(", and {} more", in.outOfRange.size() - 1) : ""));
    if (const std::optional<std::string> old = storageGet(stored.key)) {
        const std::string kept = stored.key + ".replaced-" + stampForKey(clock_->utcNow());
        if (!storageSet(kept, *old)) {
            why = "the browser's storage refused to keep the save it would replace";
            return false;
        }
    }
    if (!storageSet(stored.key, dumped(record))) {
        why = "the browser's storage refused the imported save";
        return false;
    }
    stored.entries = imported;
    stored.pending = imported;
    return true;
}

}  // namespace hm
