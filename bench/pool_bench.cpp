// Spawning and returning 10,000 pooled objects beside instantiating and destroying the same template.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/PoolSystem.h"

namespace {

class Shard : public engine::Component, public vexa::IPoolable {
public:
    float speed = 2.0f;
    int hits = 0;
    // Clears only the per-use count; speed keeps its value from one use to the next.
    void OnSpawn() override { hits = 0; }
    void OnReturn() override {}
    static void Reflect(engine::TypeBuilder<Shard>& t) { t.Field("speed", &Shard::speed).Field("hits", &Shard::hits); }
};
const engine::TypeRegistrar<Shard> registrar("BenchShard");

struct World {
    vexa::PoolSystem* pools;
    Shard* templ;
};

// Starts each benchmark from a reset process, so nothing carries over from the one before. The
// template is a small hierarchy, a root holding the Shard and a Trail child, rather than a lone
// object.
World Setup() {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    World w;
    w.pools = engine::SceneObject::Create("Pools")->AddComponent<vexa::PoolSystem>();
    auto* root = engine::SceneObject::CreatePrototype("Shard");
    engine::SceneObject::CreatePrototype("Trail", &root->transform());
    w.templ = root->AddComponent<Shard>();
    return w;
}

void SpawnAndReturn(benchmark::State& state) {
    World w = Setup();
    std::vector<Shard*> live(10000);
    // Warm: the pool has grown to its largest size, as in play.
    for (auto& s : live)
        s = w.pools->Spawn(w.templ, 1, 1);
    for (auto* s : live)
        w.pools->Return(w.templ, s);
    for (auto _ : state) {
        for (auto& s : live)
            s = w.pools->Spawn(w.templ, 1, 1);
        // Gives the objects back last spawned first, unlike the warm-up. The pointers left in live
        // are stale until the next pass overwrites them.
        for (auto it = live.rbegin(); it != live.rend(); ++it)
            w.pools->Return(w.templ, *it);
    }
    // One item is a spawn and its return together, so 5 iterations report 50,000 items.
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::ProcessState::ResetAll();
}
BENCHMARK(SpawnAndReturn)->Unit(benchmark::kMillisecond);

void InstantiateAndDestroy(benchmark::State& state) {
    World w = Setup();
    std::vector<Shard*> live(10000);
    for (auto _ : state) {
        for (auto& s : live)
            s = engine::Instantiate(*w.templ);
        // Destroys the whole scene object, not just its Shard component.
        for (auto* s : live)
            engine::Object::Destroy(&s->sceneObject());
        // The tick sits inside the timed loop, so one engine frame per 10,000 objects counts in
        // the figure, with any destruction left to that frame.
        engine::Engine::Instance().Tick(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::ProcessState::ResetAll();
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
