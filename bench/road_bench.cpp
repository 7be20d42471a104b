// A frame of the base scene (as the game authors it, with its breakables) with 50 more breakables hit every frame
// (each with its loot dropper) and about 200 pickups out (a drop every frame, each pickup waiting 3.3 s before its
// icon flies to the bar's counter), beside the same frame of the base without them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/Services.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "framework/ui/CurrencyDisplay.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/UIManager.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "game/actors/loot/LootDropper.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/Target.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/loot/LootDrop.h"
#include "game/core/loot/LootObject.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/services/The.h"

namespace {

namespace fs = std::filesystem;
using vexa::CurrencyType;

// Laid out below as 5 rows of 10, 3 units apart.
constexpr int kTargets = 50;
// The fixed step given to every `Tick`, in seconds, so the simulated time depends on the number of
// ticks and not on how fast the machine runs them.
constexpr double kFrame = 1.0 / 60.0;

// A breakable with a large health pool, so that hits of 1 damage leave hundreds of frames between
// two heals.
class BenchTarget : public vexa::BreakableObject {
public:
    int MaxHealth() const override { return 1000; }
};

// The smallest hit: 1 damage, a multiplier of 1 and no transform for its source. It holds no
// state, so a fresh temporary can serve for each hit.
class BenchHit : public vexa::IAttackInfoProvider {
public:
    int Damage() const override { return 1; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return nullptr; }
};

// Hits its target every frame and heals it back before it dies, so the dropper works on every frame.
class Hitter : public engine::Component {
public:
    void Update() override {
        // The check comes before the hit: at 3 health the target is still hit, and at 2 it is
        // healed first, so a hit of 1 never starts from the last points.
        if (target->CurrentHealth() <= 2) target->ModifyHealth(target->MaxHealth());
        target->TakeDamage(BenchHit());
    }
    // Dereferenced unchecked in `Update`, so it has to be set before the first tick after the
    // component is added.
    vexa::Target* target = nullptr;
};

// A drop of one pickup every frame.
class Dropper : public engine::Component {
public:
    void Update() override {
        vexa::LootDrop::Drop(transform().position(), "gathering", {vexa::Loot(CurrencyType::Meat, 1)});
    }
};

// Keeps the reserve bookkeeping of a currency display but draws nothing, as `Refresh` is empty.
class Counter : public vexa::CurrencyDisplay<int> {
public:
    void Reserve(int amount) override {
        reserve += amount;
        dirty = true;
    }
    void Refresh() override {}
};

// Stands in for the currency bar with a single counter: the lookup ignores the type and id it is
// asked for, so every currency resolves to `counter`.
class Bar : public engine::Component, public vexa::ICurrenciesHandler {
public:
    void Init() override {}
    void Push(const vexa::ICurrenciesSettingsProvider&) override {}
    void Pop() override {}
    engine::Transform* Transform() const override { return &transform(); }
    engine::Component* FindCurrencyDisplay(std::type_index, int) const override { return counter; }
    Counter* counter = nullptr;
};

class BenchUI : public vexa::UIManager {
public:
    // Lets the setup code set the inherited `_vfxPool` from outside the class.
    void UseEffectPool(vexa::PoolSystem& pool) { _vfxPool = pool; }
};

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read right after.
    std::ofstream(path) << text;
}

void WriteContent(const fs::path& root) {
    // Both ends of `_flyDelay` are 3.33 s, about 200 frames at 60 per second; with one drop per
    // frame that gives the roughly 200 pickups out at once.
    WriteFile(root / "templates/pickup.json", R"({"objects": [{"id": 1, "name": "Pickup", "components": [
        {"type": "Rigidbody"},
        {"type": "SphereCollider", "fields": {"radius": 0.3, "isTrigger": true}},
        {"type": "LootObject", "fields": {"_flyDelay": {"x": 3.33, "y": 3.33},
            "_rigidbody": {"object": 1, "component": "Rigidbody"},
            "_collider": {"object": 1, "component": "SphereCollider"}}}]}]})");
    WriteFile(root / "templates/icon.json",
              R"({"objects": [{"id": 1, "name": "Icon", "components": [{"type": "FlyingCurrencyObject"}]}]})");
    WriteFile(root / "assets/loot.json", R"({"type": "LootDatabase", "fields": {
        "_baseLootTemplate": {"template": "templates/pickup.json"}}})");
    // A flight lasts 0.5 s, or 30 frames, so about 30 icons are in the air at a time.
    WriteFile(root / "assets/flying.json", R"({"type": "FlyingObjectDatabase", "fields": {
        "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
        "_flySettings": {"default": {"timeBased": true, "duration": 0.5}}}})");
    // The real scene is copied from the source tree into the temporary root, since the content
    // root is switched to that folder and scenes are then looked up there.
    std::ifstream base(std::string(VEXA_SOURCE_DIR) + "/content/scenes/__VexaBase.json");
    std::stringstream baseText;
    baseText << base.rdbuf();
    WriteFile(root / "scenes/__VexaBase.json", baseText.str());
    WriteFile(root / "assets/resources.json", R"({"type": "GameResources", "fields": {
        "_lootDatabase": {"asset": "assets/loot.json"},
        "_flyingObjectDatabase": {"asset": "assets/flying.json"}}})");
}

// Arg 0: the world alone; arg 1: with the targets and the pickups.
void RoadFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    std::random_device random;
    // Google Benchmark may call this function several times per arg while it settles on an
    // iteration count; each call builds its own randomly named folder and starts from a reset
    // process state.
    const fs::path root = fs::temp_directory_path() / ("vexa-road-bench-" + std::to_string(random()));
    WriteContent(root);
    engine::ProcessState::ResetAll();
    engine::ContentRoot::Set(root);
    engine::Engine& e = engine::Engine::Instance();
    e.scenes().CreateScene("Bench", -1);

    auto loaded = engine::Assets::Load<vexa::GameResources>("assets/resources.json");
    if (!loaded) {
        state.SkipWithError(loaded.error().message.c_str());
        return;
    }
    auto* services = engine::SceneObject::Create("GameManager")->AddComponent<vexa::bench::Services>();
    // The resources, the pools and the UI are all filled in before `The::Init` receives the
    // services.
    services->resources = *loaded;
    services->pools = engine::SceneObject::Create("Pools")->AddComponent<vexa::PoolSystem>();
    auto* ui = engine::SceneObject::Create("UI")->AddComponent<BenchUI>();
    // Effects get a pool system of their own, apart from `services->pools`, where the pickups are
    // counted at the end.
    ui->UseEffectPool(*engine::SceneObject::Create("Effects")->AddComponent<vexa::PoolSystem>());
    auto* bar = engine::SceneObject::Create("Bar")->AddComponent<Bar>();
    bar->counter = engine::SceneObject::Create("Counter", &bar->transform())->AddComponent<Counter>();
    bar->counter->transform().SetPosition({8.0f, 6.0f, 0.0f});
    ui->Init(nullptr, bar, nullptr, typeid(vexa::Panel));
    services->ui = ui;
    vexa::The::Init(services);
    vexa::Save::ResetSave();
    // The save is fetched after `ResetSave`, so the currencies work on the new record and not on
    // one from before the reset.
    vexa::Currencies::Init(vexa::Save::Instance().GetData<vexa::CurrenciesSave>());
    engine::SceneManager::SetBuildList({"__VexaBase"});
    // Additive, so the "Bench" scene with the services and the UI stays loaded beside the base.
    // The load is asynchronous: the tick below lets it proceed before its result is checked.
    auto base = engine::SceneManager::LoadSceneAsync("__VexaBase", engine::LoadSceneMode::Additive);
    e.Tick(kFrame);
    if (base->failed()) {
        state.SkipWithError(base->error().c_str());
        return;
    }

    const bool loaded_road = state.range(0) != 0;
    // With arg 0 the condition fails at once and no target is made.
    for (int i = 0; loaded_road && i < kTargets; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Target");
        // Column from the remainder, row from the quotient: target 37 is in column 7, row 3, at
        // (21, 0, 9).
        object->transform().SetPosition({static_cast<float>(i % 10) * 3.0f, 0.0f, static_cast<float>(i / 10) * 3.0f});
        auto* target = object->AddComponent<BenchTarget>();
        // Both loots have an amount of 0, unlike the 1 meat of `Dropper`.
        object->AddComponent<vexa::LootConfigContainer>()->SetLootConfig(
            {{{vexa::Loot(CurrencyType::Wood, 0)}}, {{vexa::Loot(CurrencyType::Stone, 0)}}});
        object->AddComponent<vexa::LootDropper>();
        object->AddComponent<Hitter>()->target = target;
    }
    if (loaded_road) engine::SceneObject::Create("Source")->AddComponent<Dropper>();
    // Four seconds: the pickups out and the icons in the air have reached their steady numbers.
    for (int frame = 0; frame < 240; ++frame)
        e.Tick(kFrame);
    // One iteration is one frame, so the reported time is the cost of a frame. The world runs on
    // between iterations and is not reset.
    for (auto _ : state)
        e.Tick(kFrame);
    // The counters are read before `ResetAll` below, while the services and pools still exist.
    engine::SceneObject* pickup = services->resources->LootDatabase()->GetLootTemplate(CurrencyType::Meat);
    const auto* pool = services->pools->GetPool<vexa::LootObject>(pickup);
    // The pool may be null, as when nothing was dropped, and then counts as 0.
    state.counters["pickups_out"] = pool != nullptr ? static_cast<double>(pool->activeObjects.size()) : 0.0;
    // A plain total, not a rate, so it depends on how many frames the call ran.
    state.counters["meat"] = vexa::Currencies::GetUnreserved(CurrencyType::Meat);
    engine::ProcessState::ResetAll();
    fs::remove_all(root);
}
// The difference between `road:0` and `road:1` is what the targets and pickups add to a frame.
BENCHMARK(RoadFrame)->ArgName("road")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
