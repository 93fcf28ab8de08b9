// The key-value save file: lists of records and date-times under string keys, in one SQLite file.
//
// The file is `save.db` in the save folder, in WAL mode with synchronous=FULL, one table
// `entries(key, kind, value)`. A value is JSON text: a list is an array of objects whose members are the
// record's fields by name (walked with the record's fields(), so there is no second list of names), a
// date-time is an integer count of 100 ns ticks. A group of writes between begin() and commit() lands
// whole or not at all, so a crash in the middle of a save leaves the previous one intact.
//
// A file that does not read back whole is never written over: open() moves it aside under a
// time-stamped name, logs one error naming it and what is wrong, and starts a new, empty store.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/core/FieldVisitor.h"
#include "platform/basics/Log.h"
#include "platform/time/Time.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hm {

enum class SaveKind { List, DateTime };

class SaveStore {
public:
    static constexpr const char* kFileName = "save.db";
    // The save format this game writes and reads; older ones are brought up to it step by step when
    // opened. Kept in the file's header (SQLite's user_version; 0 there is format 1).
    static constexpr int kFormatVersion = 2;
    // The most a key and the value under it may take, in bytes: a game's largest list is a few tens of
    // kilobytes, and a file holding more was not written by it.
    static constexpr int64_t kMostKeyBytes = 1024;
    static constexpr int64_t kMostValueBytes = 1 << 20;
    // $XDG_DATA_HOME/hollowmere (when absolute), or ~/.local/share/hollowmere; empty with no HOME.
    static std::filesystem::path defaultFolder();

    SaveStore();
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Brings a list read from a save into what the game's data model means (a count into its range, a
    // record the game cannot use left out) and says what it changed, one line each, naming the record.
    template <class T>
    using Range = std::function<void(std::vector<T>& list, std::vector<std::string>& changed)>;

    // What the game keeps under a key. Declared keys are checked whole when a file is opened or
    // inspected; a key nobody declared is kept as it is. A list with a range is brought into it at
    // every load, with a warning naming the key; inspect() lists what it would change, and an import
    // holding anything out of range is refused.
    template <class T>
    void declareList(std::string key, Range<T> range = nullptr) {
        std::function<void(void*, std::vector<std::string>&)> erased;
        if (range)
            erased = [range](void* list, std::vector<std::string>& changed) {
                range(*static_cast<std::vector<T>*>(list), changed);
            };
        declare(std::move(key), SaveKind::List, [] { return std::unique_ptr<OwnedList>(new OwnedVector<T>()); },
                std::move(erased), &typeid(T));
    }
    void declareDateTime(std::string key) { declare(std::move(key), SaveKind::DateTime, nullptr, nullptr, nullptr); }
    // The key every full save writes with the lists: a file that holds any declared list but not this
    // key has lost part of a save, and is treated as unreadable rather than as no saved game.
    void declareMarker(std::string key) { marker_ = std::move(key); }

    // Opens folder/save.db, making it (and the folder) when there is none, and holds the folder for this
    // copy of the game until close(). False when no store could be opened at all (the folder cannot be
    // made, the file cannot be read); the reason is in the log and the store reads as empty.
    // A save that can be read but not written (a read-only folder, another copy of the game holding the
    // folder) is opened for reading only: the game loads, and savingOff() says why it will not save.
    bool open(const std::filesystem::path& folder, const Clock& clock, Log& log);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    // Why nothing will be saved this run, in a sentence for the player; empty while saving works.
    const std::string& savingOff() const { return savingOff_; }
    // Why the last save that failed did (empty when none has failed), and how many failed.
    const std::string& lastFailure() const { return lastFailure_; }
    int failedSaves() const { return failedSaves_; }
    // Where open() kept an unreadable save it found this run (empty when it found none).
    const std::filesystem::path& movedAside() const { return movedAside_; }

    bool hasKey(const std::string& key) const;
    // Whether the file holds a saved game: the key declared as its marker is there.
    bool holdsSavedGame() const { return !marker_.empty() && hasKey(marker_); }

    // Writes replace what the key held. False (and the reason logged) when the write failed.
    template <class T>
    bool saveList(const std::string& key, std::vector<T>& list) {
        VectorAdapter<T> slot(list);
        return saveListSlot(key, slot);
    }
    // Replaces `out` with the stored list; false (out untouched) when the key is absent or does not read.
    template <class T>
    bool loadList(const std::string& key, std::vector<T>& out) const {
        std::vector<T> read;
        VectorAdapter<T> slot(read);
        if (!loadListSlot(key, slot)) return false;
        bringIntoRange(key, typeid(T), &read);
        out = std::move(read);
        return true;
    }
    bool saveDateTime(const std::string& key, DateTime value);
    bool loadDateTime(const std::string& key, DateTime& out) const;

    // One transaction: every write in between lands together at commit, or none does. commit() answers
    // false (and nothing has changed) when any write in it, or the commit itself, failed.
    bool begin();
    bool commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    // A look at a save file that changes nothing in it: what is wrong, and the whole save as one JSON
    // object (one member per key, declared keys first; records by field name, date-times in ISO-8601).
    struct Inspection {
        bool exists = false;
        // The save's format (1 for the saves made before formats were numbered), and whether it is newer
        // than this game reads: a newer save is not looked into further and is never changed.
        int version = 0;
        bool newer = false;
        // The file is there but could not be opened at all (locked, no rights): not a sign of damage.
        std::string unavailable;
        std::vector<std::string> problems;
        // Record members missing (they take their defaults) or extra (left out): the save still reads.
        std::vector<std::string> warnings;
        // Values the game's data model does not allow, and what a load makes of them: the save reads,
        // brought into range; an import is refused.
        std::vector<std::string> outOfRange;
        std::vector<std::string> keys;  // in the order shown
        std::string json;
        bool whole() const { return unavailable.empty() && problems.empty() && !newer; }
    };
    Inspection inspect(const std::filesystem::path& file) const;

    // Backups of the last good saves, in the folder's "backups" folder: one is made each time a whole save
    // is opened, and before a restore or an import replaces it. The newest kBackupsKept are kept, and
    // besides them the newest of each of the last kBackupDays days.
    static constexpr int kBackupsKept = 5;
    static constexpr int kBackupDays = 7;
    static constexpr const char* kBackupFolder = "backups";
    struct SavedCopy {
        std::string name;  // what `save restore` takes
        std::filesystem::path file;
        bool unreadable = false;  // put aside by open() rather than backed up
    };
    // The backups, newest first, then the unreadable saves put aside, newest first.
    static std::vector<SavedCopy> copies(const std::filesystem::path& folder);
    // Whether open() backs up the save it finds (yes for a game; the commands that change the save back it
    // up themselves, just before they do).
    void setBackUpOnOpen(bool on) { backUpOnOpen_ = on; }
    // With this on, open() leaves that backup to be made later: by backUpIfDue() (a game calls it once its
    // first frame is on the screen) or, at the latest, just before the first write, so it is still the save
    // as it was found. An older format is backed up at once, before it is brought up to date.
    void setBackUpLater(bool on) { backUpLater_ = on; }
    // Makes the backup open() left to be made, unless the newest backup already holds this save. True
    // when there was none to make or it is made; false and why when it cannot be.
    bool backUpIfDue(std::string& why);
    // Backs up the open save (false and why when it cannot), then drops the backups no longer kept. A copy
    // the same as the newest backup is not kept twice.
    bool backUp(std::string& why);
    // Puts a backup or a save put aside (by its name in copies()) in place of the save, after backing the
    // save up. Refused when the copy does not read back whole or is of a newer format.
    bool restore(const std::string& name, std::string& why);
    // The save file `saveFile` as one checked text file a player can keep or carry to another machine;
    // the save itself is only read.
    bool exportSave(const std::filesystem::path& saveFile, const std::filesystem::path& file, std::string& why) const;
    // Such a file in place of the save, after backing the save up. Refused, with nothing changed, when the
    // file is damaged, altered, of a newer format, or does not read back whole as a save.
    bool importFrom(const std::filesystem::path& file, std::string& why);
    bool importFromFile(const std::string& file, std::string& why) { return importFrom(file, why); }

    // A list held by the store's layout without knowing its element type.
    class OwnedList {
    public:
        virtual ~OwnedList() = default;
        virtual ListSlot& slot() = 0;
        virtual void* items() = 0;
    };

private:
    template <class T>
    class OwnedVector final : public OwnedList {
    public:
        ListSlot& slot() override { return adapter_; }
        void* items() override { return &items_; }

    private:
        std::vector<T> items_;
        VectorAdapter<T> adapter_{items_};
    };
    struct Declared {
        std::string key;
        SaveKind kind;
        std::function<std::unique_ptr<OwnedList>()> makeList;
        std::function<void(void*, std::vector<std::string>&)> range;
        const std::type_info* type = nullptr;
    };

    void declare(std::string key, SaveKind kind, std::function<std::unique_ptr<OwnedList>()> makeList,
                 std::function<void(void*, std::vector<std::string>&)> range, const std::type_info* type);
    void bringIntoRange(const std::string& key, const std::type_info& type, void* list) const;
    const Declared* declared(const std::string& key) const;
    bool saveListSlot(const std::string& key, ListSlot& list);
    bool loadListSlot(const std::string& key, ListSlot& list) const;
    bool write(const std::string& key, SaveKind kind, const std::string& value);
    bool read(const std::string& key, SaveKind kind, std::string& value) const;
    bool createFresh(std::string& why);
    bool openConnection(std::string& why, bool readOnly);
    // Drops triggers and views the game did not make, and gives back the entries their unique key.
    bool repairTable(std::string& why);
    bool lockFolder(const std::filesystem::path& folder, std::string& why);
    bool openForReading(const std::string& reason, Log& log);
    bool migrate(int from, Log& log);
    void closeConnection();
    bool replaceWith(const std::filesystem::path& source, std::string& why);
    bool exec(const char* sql, std::string* why = nullptr);
    void writeFailed(const std::string& what) const;

    std::vector<Declared> layout_;
    std::string marker_;
    std::filesystem::path path_;
    int folderLock_ = -1;
    const Clock* clock_ = nullptr;
    bool backUpOnOpen_ = true;
    bool backUpLater_ = false;
    bool backUpDue_ = false;
    // Whether the newest backup holds what the save holds now (its format and every entry).
    bool sameAsNewestBackup();
    void backUpBeforeWriting();
    std::filesystem::path movedAside_;
    bool readOnly_ = false;
    std::string savingOff_;
    mutable std::string lastFailure_;
    mutable int failedSaves_ = 0;
    Log* log_ = nullptr;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* hasStmt_ = nullptr;
    sqlite3_stmt* readStmt_ = nullptr;
    sqlite3_stmt* writeStmt_ = nullptr;
    bool inTransaction_ = false;
    bool transactionFailed_ = false;
    // What the file holds, as last read or committed, by key; and what the open transaction wrote.
    struct HeldEntry {
        std::string kind, value;
        friend bool operator==(const HeldEntry&, const HeldEntry&) = default;
    };
    mutable std::map<std::string, HeldEntry> stored_;
    std::map<std::string, HeldEntry> pending_;
};

}  // namespace hm
