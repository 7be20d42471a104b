// One frame of 100 agent-like trees: a selector over a guarded chase and an attack loop, with conditions reading a
// tree variable and a global, and actions that run for a few ticks and write variables.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/GlobalVariables.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/TaskRegistrar.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::bt::TaskStatus;

// Success while the value is below the limit.
class Below : public engine::bt::Task {
public:
    engine::bt::SharedFloat value;
    engine::bt::SharedFloat limit;
    // The comparison is strict: a value equal to the limit fails. With `range` at 6, a distance of
    // 6 fails here, so the Inverter in `kTree` turns it into a success and the chase goes ahead.
    TaskStatus OnTick() override { return value.Value() < limit.Value() ? TaskStatus::Success : TaskStatus::Failure; }
    static void Reflect(engine::bt::TaskBuilder<Below>& t) {
        // These names are the keys under "inputs" in `kTree`; renaming one means changing the JSON
        // with it.
        t.Input("value", &Below::value).Input("limit", &Below::limit);
    }
};
// Constructed before `main` runs, under the name that `kTree` gives as "kind".
const engine::bt::TaskRegistrar<Below> below("BenchBelow");

// Runs for `ticks` ticks, adding `step` to its output each tick.
class Count : public engine::bt::Task {
public:
    int ticks = 3;
    float step = 1.0f;
    // Both read and written, so it is bound as an input and accumulates across runs of the task.
    engine::bt::SharedFloat output;
    // Refills the countdown at each start, since the Repeaters run the same task again and again.
    void OnStart() override { left_ = ticks; }
    TaskStatus OnTick() override {
        output.SetValue(output.Value() + step);
        // The last tick adds its step too: `ticks` 3 gives Running, Running, Success and three
        // steps in total. A count of zero or less still adds one step, then succeeds.
        return --left_ > 0 ? TaskStatus::Running : TaskStatus::Success;
    }
    static void Reflect(engine::bt::TaskBuilder<Count>& t) {
        t.Field("ticks", &Count::ticks).Field("step", &Count::step).Input("output", &Count::output);
    }

private:
    int left_ = 0;
};
const engine::bt::TaskRegistrar<Count> count("BenchCount");

// The two branches feed each other, so the tree never settles: a chase takes 2 * 4 from a distance
// of 6 or more, an attack adds 2 * 5 to one below 6. From 7 it goes to -1, then 9, then 1. The
// endless outer Repeater keeps the tree running for as long as it is ticked.
const char* kTree = R"({"variables": [{"name": "distance", "type": "Float", "value": 0},
    {"name": "range", "type": "Float", "value": 6}, {"name": "cooldown", "type": "Float"}],
  "root": {"kind": "Repeater", "forever": true, "child": {"kind": "Selector", "children": [
    {"kind": "Sequence", "name": "chase", "children": [
        {"kind": "Inverter", "child": {"kind": "BenchBelow", "inputs": {"value": {"var": "distance"}, "limit": {"var": "range"}}}},
        {"kind": "BenchCount", "fields": {"ticks": 2, "step": -4}, "inputs": {"output": {"var": "distance"}}}]},
    {"kind": "Sequence", "name": "attack", "children": [
        {"kind": "BenchBelow", "inputs": {"value": {"global": "g_Timer"}, "limit": 1e9}},
        {"kind": "Parallel", "children": [
            {"kind": "BenchCount", "fields": {"ticks": 3, "step": 1}, "inputs": {"output": {"var": "cooldown"}}},
            {"kind": "BenchCount", "fields": {"ticks": 2, "step": 5}, "inputs": {"output": {"var": "distance"}}}]},
        {"kind": "Repeater", "count": 2, "child": {"kind": "BenchCount", "fields": {"ticks": 1}, "inputs": {"output": {"var": "cooldown"}}}}]},
    {"kind": "BenchCount", "fields": {"ticks": 1}, "inputs": {"output": {"global": "g_Timer"}}}]}}})";

void HundredTreesOneFrame(benchmark::State& state) {
    // The process id keeps benchmarks running at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("vexa-bt-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "trees");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // tree loads it.
    std::ofstream(root / "trees" / "agent.json") << kTree;
    engine::ProcessState::ResetAll();
    engine::ContentRoot::Set(root);
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    const int trees = static_cast<int>(state.range(0));
    std::vector<engine::bt::BehaviorTree*> all;
    for (int i = 0; i < trees; ++i) {
        auto* tree = engine::SceneObject::Create("Agent")->AddComponent<engine::bt::BehaviorTree>();
        tree->tree = "trees/agent.json";
        // Starting distances run from 0 to 11, so the trees are out of step: of 100, 48 start at 6
        // or more and chase, 52 attack.
        tree->SetVariable("distance", static_cast<float>(i % 12));
        all.push_back(tree);
    }
    // The attack's guard reads this global, so it is set before the first tick.
    engine::bt::GlobalVariables::Set("g_Timer", 0.0f);
    // Kept outside the timed loop, which then measures ticking alone.
    engine::bt::BehaviorTree::TickAll();  // builds every instance
    for (auto* tree : all) {
        // After an error the timed loop below makes no passes, but the clean-up still runs.
        if (tree->root() == nullptr || !tree->running()) state.SkipWithError("a tree did not build or stopped");
    }
    for (auto _ : state)
        engine::bt::BehaviorTree::TickAll();
    state.SetItemsProcessed(state.iterations() * trees);
    // Rate and invert together give elapsed seconds over tree ticks: 100 trees in a 20 us frame
    // come to 2e-7, printed as 200n.
    state.counters["ns_per_tree"] = benchmark::Counter(static_cast<double>(state.iterations()) * trees,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ProcessState::ResetAll();
    std::filesystem::remove_all(root);
}
BENCHMARK(HundredTreesOneFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
