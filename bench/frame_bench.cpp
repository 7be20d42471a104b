// Frame cost with many objects, some of them with a per-frame hook, beside a bare loop of virtual calls; and the two
// taken in turns within one benchmark, whose ratio holds on a loaded machine.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/InTurns.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

class Ticking : public engine::Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Idle : public engine::Component {
public:
    int value = 0;
};

// 10,000 objects, the first `ticking` of them with an Update hook, their starts run.
void BuildObjects(int ticking) {
    engine::ProcessState::ResetAll();
    engine::Engine& e = engine::Engine::Instance();
    e.scenes().CreateScene("Bench", -1);
    const int total = 10000;
    for (int i = 0; i < total; ++i) {
        auto* o = engine::SceneObject::Create("o");
        if (i < ticking)
            o->AddComponent<Ticking>();
        else
            o->AddComponent<Idle>();
    }
    e.Tick(1.0 / 60.0);  // starts
}

void FrameWithUpdates(benchmark::State& state) {
    const int ticking = static_cast<int>(state.range(0));
    BuildObjects(ticking);
    engine::Engine& e = engine::Engine::Instance();
    for (auto _ : state)
        e.Tick(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * ticking);
    state.counters["ns_per_hook"] = benchmark::Counter(static_cast<double>(state.iterations()) * ticking,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ProcessState::ResetAll();
}
BENCHMARK(FrameWithUpdates)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct IUpdate {
    virtual ~IUpdate() = default;
    virtual void Update() = 0;
};
struct Counter : IUpdate {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<IUpdate>> items;
    for (int i = 0; i < state.range(0); ++i)
        items.push_back(std::make_unique<Counter>());
    for (auto _ : state) {
        for (auto& it : items)
            it->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["ns_per_hook"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BareVirtualLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame of the engine and a pass of the bare loop in turns, each timed on its own: `ratio` is the frame's time over
// the loop's, for the same number of hooks.
void FrameOverBareLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildObjects(count);
    std::vector<std::unique_ptr<IUpdate>> items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_unique<Counter>());
    engine::Engine& e = engine::Engine::Instance();
    vexa::bench::InTurns turns;
    for (auto _ : state) {
        turns.Run([&e] { e.Tick(1.0 / 60.0); },
                  [&items] {
                      for (auto& it : items)
                          it->Update();
                      benchmark::ClobberMemory();
                  });
    }
    turns.Report(state, "frame", "loop");
    engine::ProcessState::ResetAll();
}
BENCHMARK(FrameOverBareLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
