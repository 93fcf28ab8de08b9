// The pacing simulator's speed: days of play simulated per second of wall time, for runs of growing
// length, so one run shows how the cost grows with days (each visit is a start of the app on the shipped
// content, played frame by frame).
#include <benchmark/benchmark.h>

#include "app/authoring/PacingSimulator.h"

namespace hm {
namespace {

void simulate(benchmark::State& state, const char* habitName) {
    const int days = int(state.range(0));
    const PlayerHabit& habit = *findNamedHabit(habitName);
    int visits = 0;
    for (auto _ : state) {
        PacingOptions options;
        options.days = days;
        const PacingRun run = simulateHabit(habit, options);
        visits = int(run.samples.size());
        benchmark::DoNotOptimize(visits);
    }
    state.counters["days/s"] = benchmark::Counter(double(days), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["visits"] = visits;
}

void BM_SimulateDaily(benchmark::State& state) { simulate(state, "daily"); }
void BM_SimulateHourly(benchmark::State& state) { simulate(state, "hourly"); }
void BM_SimulateEager(benchmark::State& state) { simulate(state, "eager"); }

BENCHMARK(BM_SimulateDaily)->RangeMultiplier(2)->Range(1, 32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulateHourly)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulateEager)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
