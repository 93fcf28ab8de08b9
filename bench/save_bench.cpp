// A save of the game (the holder's full save of a first start's records, through the store) beside a
// raw write of the same bytes made durable the plain way: a new file written and fsynced, renamed into
// place, the folder fsynced. Both are timed turn about in one run, so the ratio holds on a noisy machine.
// range(0) = 1: every save is the first of its session (the store is closed and opened again between).
// range(1) = 1: the holdings of a player with everything collected.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "platform/params/ParameterContainer.h"
#include "state/UserData.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void rawWrite(const fs::path& folder, const std::string& bytes) {
    const fs::path file = folder / "raw.json", fresh = folder / "raw.json.new";
    int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0) std::abort();
    ::close(fd);
    fs::rename(fresh, file);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
}

void BM_SaveAgainstRawWrite(benchmark::State& state) {
    const bool firstOfSession = state.range(0) == 1;
    const fs::path folder = fs::temp_directory_path() / ("hm-save-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ManualClock clock{DateTime::fromCivil(2026, 1, 1)};
    Log log;
    log.setStderr(false);
    GameSession session(clock, 1, log);
    if (!session.boot(folder)) {
        state.SkipWithError("the shipped content does not boot");
        return;
    }
    for (int i = 0; i < 5; ++i) {
        clock.advanceSeconds(1);
        session.engine().step(1);
    }
    // range(1) = 1: everything collected, five of each creature held, the tree at level 10.
    if (state.range(1) == 1) {
        auto container = [&](const char* name) -> ParameterContainer& {
            return *session.engine().findScene("system")->findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
        };
        container("Object").setInt("WoodsLevel", 10);
        for (int id = 1; id <= 48; ++id) {
            container("Zukan").setBool("Item" + std::to_string(id), true);
            container("Tentacle").setInt("Item" + std::to_string(id), 5);
        }
    }
    GameObject* holder = session.engine().findScene("system")->findByPath("/UserData");
    UserData* userData = holder ? holder->getComponent<UserData>() : nullptr;
    if (!userData) {
        state.SkipWithError("no UserData in the system scene");
        return;
    }
    userData->onApplicationFocus(false);
    if (!session.saveStore().savingOff().empty() || session.saveStore().failedSaves() > 0) {
        state.SkipWithError(("the game does not save: " + session.saveStore().savingOff()).c_str());
        return;
    }
    const std::string bytes = session.saveStore().inspect(session.saveStore().path()).json;
    double rawSeconds = 0, saveSeconds = 0;
    for (auto _ : state) {
        if (firstOfSession) {
            state.PauseTiming();
            session.saveStore().close();
            session.saveStore().open(folder, clock, log);
            state.ResumeTiming();
        }
        // A second later, as a real save is: the store writes nothing for a save that changes nothing.
        clock.advanceSeconds(1);
        auto t0 = Clock::now();
        userData->onApplicationFocus(false);
        auto t1 = Clock::now();
        rawWrite(folder, bytes);
        auto t2 = Clock::now();
        saveSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["save_us"] = benchmark::Counter(saveSeconds * 1e6 / double(state.iterations()));
    state.counters["raw_us"] = benchmark::Counter(rawSeconds * 1e6 / double(state.iterations()));
    state.counters["save/raw"] = benchmark::Counter(saveSeconds / rawSeconds);
    state.counters["bytes"] = benchmark::Counter(double(bytes.size()));
    session.quit();
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveAgainstRawWrite)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
