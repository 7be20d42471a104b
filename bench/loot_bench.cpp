// A frame with 10 to 2,000 pickups lying on the ground, waiting for the player's magnet: the game's own pickup
// template (a trigger sphere with a body), handed out by the pool as a drop hands them out, put down where they lie
// (not thrown: the body stays kinematic) and touching the ground. Beside it the same world without them, so each count
// gives what one more pickup costs a frame, which should not grow with the count.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/MarginalCost.h"
#include "bench/support/Services.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/loot/LootObject.h"
#include "game/core/services/The.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 60;  // past the pickups' scale-in
constexpr float kSpacing = 1.5f;
constexpr float kRadius = 0.3f;  // the template's sphere, resting on the ground

// Arg: the number of pickups (0: the world alone).
void LyingPickups(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    engine::ContentRoot::Set(engine::ContentRoot::Resolve());
    engine::Engine::Instance().Configure(
        {std::make_shared<engine::VirtualClock>(), std::make_shared<engine::SystemWallClock>()});
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    auto resources = engine::Assets::Load<vexa::GameResources>("assets/GameResources.json");
    if (!resources) {
        state.SkipWithError(resources.error().message.c_str());
        return;
    }
    auto* services = engine::SceneObject::Create("GameManager")->AddComponent<vexa::bench::Services>();
    services->resources = *resources;
    services->pools = engine::SceneObject::Create("Pools")->AddComponent<vexa::PoolSystem>();
    vexa::The::Init(services);

    engine::SceneObject* ground = engine::SceneObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});

    engine::SceneObject* root = (*resources)->LootDatabase()->GetLootTemplate(vexa::CurrencyType::Meat);
    vexa::LootObject* original = root != nullptr ? root->GetComponent<vexa::LootObject>() : nullptr;
    if (original == nullptr) {
        state.SkipWithError("the loot database has no meat pickup");
        engine::ProcessState::ResetAll();
        return;
    }
    std::vector<vexa::LootObject*> pickups;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        vexa::LootObject* pickup = services->pools->Spawn(original, 10, 1);
        if (pickup == nullptr) {
            state.SkipWithError("the pool made no pickup");
            break;
        }
        const float x = (static_cast<float>(i % side) - static_cast<float>(side) * 0.5f) * kSpacing;
        const float z = (static_cast<float>(i / side) - static_cast<float>(side) * 0.5f) * kSpacing;
        pickup->transform().SetPosition({x, kRadius, z});
        // Not collected on its own: it lies there until a magnet comes by.
        pickup->Init(vexa::CurrencyType::Meat, 1, 1.0f, false, false, "bench");
        pickups.push_back(pickup);
    }
    engine::Engine& e = engine::Engine::Instance();
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        e.Tick(kFrame);
    auto lying = [&pickups] {
        int n = 0;
        for (const vexa::LootObject* p : pickups) {
            if (p->canBeCollected() && std::fabs(p->transform().position().y - kRadius) < 1e-4f) ++n;
        }
        return n;
    };
    if (lying() != count) state.SkipWithError("not every pickup is still lying on the ground after the warm-up");
    vexa::bench::MarginalCost cost;
    for (auto _ : state) {
        cost.Start();
        e.Tick(kFrame);
        cost.Stop();
    }
    cost.Report(state, "pickups", "pickup", count);
    state.counters["lying"] = lying();
    engine::ProcessState::ResetAll();
}
BENCHMARK(LyingPickups)
    ->ArgName("pickups")
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
