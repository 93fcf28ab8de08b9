// The save reader on hostile files: the first byte picks whether the rest is the whole file, or the
// stored text of one of the game's keys in an otherwise sound file. Inspecting never crashes, and a
// file it calls whole opens and reads back.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/time/Clock.h"
#include "platform/basics/Log.h"
#include "platform/save/SaveStore.h"
#include "state/ListOfSceneObjectSeed.h"
#include "state/SaveLayout.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        // In memory where the machine has a memory filesystem: the runs write a file each.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("hollowmere-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

const char* const kKeys[] = {"TentaclesList", "SeedList", "MemoryList", "MainTime", "ObjectList"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto file = folder() / hm::SaveStore::kFileName;
    std::error_code ec;
    for (const char* s : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(file.string() + s, ec);
    std::filesystem::remove_all(folder() / "backups", ec);
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        std::ofstream(file, std::ios::binary) << rest;
    } else {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA synchronous=OFF;"
                     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value TEXT NOT NULL);"
                     "INSERT INTO entries VALUES ('TentaclesList', 'list', '[]')",
                     nullptr, nullptr, nullptr);
        const char* key = kKeys[(data[0] / 2) % (sizeof kKeys / sizeof *kKeys)];
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries VALUES (?1, ?2, ?3)", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, std::string(key) == "MainTime" ? "datetime" : "list", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, rest.data(), int(rest.size()), SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    hm::SaveStore store;
    hm::declareSaveLayout(store);
    const auto in = store.inspect(file);
    if (in.whole()) {
        hm::Log log;
        log.setStderr(false);
        hm::ManualClock clock;
        if (!store.open(folder(), clock, log)) __builtin_trap();
        std::vector<hm::SceneObjectSeedData> seeds;
        if (store.hasKey("SeedList") && !store.loadList("SeedList", seeds)) __builtin_trap();
        store.close();
    }
    return 0;
}
