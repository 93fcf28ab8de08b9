// A frame of the shipped main screen after the clock jumps ten years, beside a frame after one drop
// interval. The tree has one free place each time, so both frames make one seed; what differs is only
// how far the drop loop has to count. range(0): 0 one interval, 1 ten years.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameSession.h"
#include "platform/params/ParameterContainer.h"
#include "tree/shokuManager.h"

namespace hm {
namespace {

void BM_FrameAfterClockJump(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("hm-jump-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ManualClock clock{DateTime::fromCivil(2026, 1, 1)};
    Log log;
    log.setStderr(false);
    GameSession session(clock, 1, log);
    Engine& engine = session.engine();
    GameObject* spawnerObject = session.boot(folder) ? engine.findWithTag("Seed") : nullptr;
    shokuManager* spawner = spawnerObject ? spawnerObject->getComponent<shokuManager>() : nullptr;
    GameObject* objects = engine.findScene("system") ? engine.findScene("system")->findByPath("/Containers/Object") : nullptr;
    ParameterContainer* object = objects ? objects->getComponent<ParameterContainer>() : nullptr;
    if (!spawner || !object) {
        state.SkipWithError("the shipped main screen has no spawner or object container");
        return;
    }
    // The spawner takes the tree's values at its start; then fill the tree.
    engine.step(0);
    for (int i = 0; i < 600 && object->getInt("current") < spawner->MaxSeed; ++i) {
        clock.advanceSeconds(1);
        engine.step(1);
    }
    const double jump = state.range(0) ? 10 * 365.25 * 86400 : spawner->RESPAWN_TIME;
    for (auto _ : state) {
        state.PauseTiming();
        // One place comes free, as a harvest makes one.
        auto seeds = engine.findAllWithTag("shoku");
        if (!seeds.empty()) engine.destroy(*seeds.front());
        object->setInt("current", object->getInt("current") - 1);
        engine.step(0);
        clock.advanceSeconds(jump);
        state.ResumeTiming();
        engine.step(1.0 / 60);
    }
    state.counters["seeds"] = double(engine.findAllWithTag("shoku").size());
    state.counters["max"] = spawner->MaxSeed;
    session.quit();
    fs::remove_all(folder);
}
// Ten years a turn: fifty turns stay well inside the calendar the clock keeps.
BENCHMARK(BM_FrameAfterClockJump)->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
