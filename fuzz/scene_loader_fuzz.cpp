// The scene loader on any bytes, as a scene file beside the shipped ones (so its pieces and references
// into other scenes lead somewhere), with every class the game registers. It answers a built scene or
// problems that each name a line and say something; it never crashes, hangs or leaks.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/GameClasses.h"
#include "platform/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/basics/Log.h"
#include "platform/time/Random.h"
#include "platform/load/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own holding a copy of the shipped scenes, in memory where the machine allows, and
// gone when the run ends.
const fs::path& folder() {
    // Never destroyed, so that the clean-up at exit still has it.
    static const fs::path* dir = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto* d = new fs::path(base / ("hollowmere-scenefuzz-" + std::to_string(::getpid())));
        fs::create_directories(*d);
        for (auto& e : fs::directory_iterator(fs::path(HOLLOWMERE_SOURCE_DIR) / "content/scenes"))
            if (e.path().extension() == ".yaml") fs::copy_file(e.path(), *d / e.path().filename());
        return d;
    }();
    static const bool cleanUp = [] {
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*dir, ignored);
        });
        return true;
    }();
    (void)cleanUp;
    return *dir;
}

struct World {
    hm::ClassRegistry registry;
    hm::ManualClock clock{hm::DateTime::fromCivil(2026, 1, 1)};
    hm::SeededRandom random{1};
    hm::Log log;
    std::unique_ptr<hm::Engine> engine;
    std::unique_ptr<hm::SceneLoader> loader;
    std::map<std::string, std::unique_ptr<hm::Scene>> others;

    World() {
        hm::registerGameClasses(registry);
        log.setStderr(false);
        engine = std::make_unique<hm::Engine>(clock, random, log);
        loader = std::make_unique<hm::SceneLoader>(registry, folder().string());
    }
    // A shipped scene the input refers into, built once.
    hm::Scene* other(const std::string& name) {
        if (name.empty() || name.find_first_of("/#:@.") != std::string::npos || name == "fuzz") return nullptr;
        if (auto it = others.find(name); it != others.end()) return it->second.get();
        auto& slot = others[name];
        const std::string file = loader->fileFor(name);
        if (!fs::exists(file)) return nullptr;
        slot = std::make_unique<hm::Scene>(*engine, name);
        loader->read(file, *slot, [](const std::string&) { return nullptr; });
        return slot.get();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const fs::path file = folder() / "fuzz.yaml";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    hm::Scene scene(*world.engine, "fuzz");
    const auto problems =
        world.loader->read(file.string(), scene, [](const std::string& name) { return world.other(name); });
    for (const auto& p : problems)
        if (p.message.empty() || p.line < 0 || p.file.empty()) __builtin_trap();
    return 0;
}
