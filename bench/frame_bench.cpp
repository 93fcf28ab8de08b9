// One engine frame over a few hundred objects: the seeds of a busy main screen, each with a parameter
// container, a state machine waiting on a timer and a flowchart waiting on a message.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/params/ParameterContainer.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/flow/Wait.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "platform/graphs/fsm/TimeTransition.h"

namespace hm {
namespace {

void buildSeeds(Scene& s, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& o = s.createObject(std::to_string(i));
        o.setTag("shoku");
        auto& params = o.addComponent<ParameterContainer>();
        params.addInt("ItemID", i % 48 + 1);
        params.addBool("Used", false);
        auto& wait = o.addComponent<TimeTransition>();
        wait.seconds = FlexibleFloat(1e9f);
        wait.nextState.to = "Idle";
        auto& machine = o.addComponent<StateMachine>();
        machine.states.push_back({"Idle", {Ref<StateBehaviour>(&wait)}});
        auto& w = o.addComponent<Wait>();
        w.duration = 1e9f;
        auto& flow = o.addComponent<Flowchart>();
        flow.blocks.push_back({"Main", true, "", {Ref<Command>(&w)}});
    }
}

void BM_Frame(benchmark::State& state) {
    ManualClock clock;
    SeededRandom random{1};
    Log log;
    log.setStderr(false);
    Engine engine(clock, random, log);
    engine.buildScene("main", [&](Scene& s) { buildSeeds(s, int(state.range(0))); });
    engine.step(1.0 / 60);
    for (auto _ : state) {
        clock.advanceSeconds(1.0 / 60);
        engine.step(1.0 / 60);
        benchmark::DoNotOptimize(engine.findAllWithTag("shoku").size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(300)->Arg(1000);

}  // namespace
}  // namespace hm
