// A frame of 10 to 1,000 agents of the game's own templates (the camps' walking kinds by turns, those the content has)
// on their trees, hunting a player stand-in over the game-sized navigation grid strewn with walls: the stand-in walks a
// circle through the walls by turns with standing still, so the agents keep finding new paths after it, and those in
// reach stop, face it and attack. Beside it the same world with no agents, so each count gives what one more agent
// costs a frame (which should not grow with the count); counters give the share of the frame the tree ticks, the path
// searches and the physics steps (with their trigger and collision callbacks) take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/Files.h"
#include "bench/support/MarginalCost.h"
#include "bench/support/Services.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Systems.h"
#include "engine/core/Transform.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/attacks/AttackModule.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/Target.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;
using nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 240;  // four seconds: a walk and a stand of the stand-in, and more
// The game manager's graph: 40 x 40 unit cells about the origin, ground on layer 0, obstacles on layer 8.
constexpr int kGridSize = 40;
constexpr int kGroundLayer = 0;
constexpr int kWallLayer = 8;
constexpr int kPlayerLayer = 6;  // where human agents look for enemies
constexpr float kCircleRadius = 8.0f;
constexpr float kStandInSpeed = 2.0f;  // slower than a grunt, so they catch up
// The stand-in walks, then stands and fights, as a player does: a swing lands only on one who holds still.
constexpr double kWalkSeconds = 1.5;
constexpr double kStandSeconds = 1.5;
constexpr float kSpawnRadius = 5.5f;  // within the melee tree's aggro range of the stand-in's start

const Vector3 kStandInStart(kCircleRadius, 0.0f, 0.0f);

// The walking kinds of the camps (melee, ranged, caster, laser), by their templates' names; those the content has
// make up the pack by turns.
constexpr const char* kKinds[] = {"Grunt", "Archer", "Shaman", "Welder"};

// The player as the agents see him: a target on the player's layer that walks a circle about the origin by turns
// with standing still, and is healed before he could die, so every frame measured has the whole pack after him.
class StandIn : public vexa::Target {
public:
    int MaxHealth() const override { return 1'000'000'000; }
    void Update() override {
        clock_ += kFrame;
        if (std::fmod(clock_, kWalkSeconds + kStandSeconds) < kWalkSeconds)
            angle_ += kStandInSpeed / kCircleRadius * static_cast<float>(kFrame);
        transform().SetPosition(centre_ +
                                Vector3(kCircleRadius * std::cos(angle_), 0.0f, kCircleRadius * std::sin(angle_)));
        if (CurrentHealth() < MaxHealth() / 2) {
            healed_ += MaxHealth() - CurrentHealth();
            ModifyHealth(MaxHealth());
        }
    }
    void TakeDamage(const vexa::IAttackInfoProvider& attack) override {
        ++hits_;
        Target::TakeDamage(attack);
    }
    long long Hits() const { return hits_; }
    // Health taken by hits since the world was made.
    long long Lost() const { return healed_ + (MaxHealth() - CurrentHealth()); }
    // The middle of the circle it walks.
    void SetCentre(Vector3 centre) { centre_ = centre; }

private:
    Vector3 centre_;
    double clock_ = 0.0;
    float angle_ = 0.0f;
    long long healed_ = 0;
    long long hits_ = 0;
};

// A one-second looping swing that strikes 0.4 s in, for a grunt that has no attack of its own.
void WriteSwing(const fs::path& root) {
    vexa::bench::WriteText(root / "assets/agents/SwingClip.json",
                           R"({"type": "AnimationClip", "fields": {"length": 1.0, "wrapMode": "Loop"}})");
    vexa::bench::WriteText(root / "assets/agents/SwingAnimation.json", R"({"type": "SingleAnimation", "fields": {
        "_clip": {"Clip": {"asset": "assets/agents/SwingClip.json"}, "fadeDuration": 0.1}}})");
    vexa::bench::WriteText(root / "assets/agents/Swing.json", R"({"type": "MeleeAttackData", "fields": {
        "_animation": {"asset": "assets/agents/SwingAnimation.json"}, "_attackRange": 1.2,
        "_attackDelaysNormalized": [0.4], "_finalizeAttackDelayNormalized": 0.9, "_delay": 0.5}})");
}

// An agent template of the game, made to hunt: the melee tree where it still carries the idle one, and whatever of
// the path follower, the movement part, the attack module and the attack part it lacks, so a template authored
// before its kind had all of them still hunts.
std::string Hunting(const std::string& templateText) {
    json agent = json::parse(templateText);
    json& root = agent["objects"][0];
    auto has = [&agent](const char* type) {
        for (const json& object : agent["objects"]) {
            for (const json& component : object["components"]) {
                if (component["type"] == type) return true;
            }
        }
        return false;
    };
    for (json& component : root["components"]) {
        if (component["type"] == "BehaviorTree" && component["fields"]["tree"] == "trees/agents/Idle.json")
            component["fields"]["tree"] = "trees/agents/MeleeEnemy.json";
    }
    const int id = root["id"];
    json& components = root["components"];
    if (!has("AgentPathFollower")) components.push_back({{"type", "AgentPathFollower"}});
    if (!has("AgentMovementComponent")) {
        components.push_back({{"type", "AgentMovementComponent"},
                              {"fields",
                               {{"_pathfinder", {{"object", id}, {"component", "AgentPathFollower"}}},
                                {"_locationModule", {{"object", id}, {"component", "LocationFinderModule"}}}}}});
    }
    if (!has("AttackModule")) {
        components.push_back(json::parse(
            R"({"type": "AttackModule", "fields": {"_attackHandlers": [{"$type": "MeleeAttackHandler"}]}})"));
    }
    if (!has("AttackBehaviorComponent")) {
        components.push_back(json::parse(R"({"type": "AttackBehaviorComponent", "fields": {"_aggroRange": 6,
            "_deaggroRange": 10, "_turnSpeed": 4, "_attackGetter": {"$type": "IndexAttackGetter",
            "_attacks": [{"asset": "assets/agents/Swing.json"}]}}})"));
    }
    return agent.dump();
}

engine::SceneObject* Box(const char* name, int layer, Vector3 centre, Vector3 size) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(centre);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
}

// One camp's share of the spread world: a square of this side about each stand-in's circle.
constexpr float kCampCell = 24.0f;
constexpr int kCampSize = 5;

// How many camps of the spread world stand along each side of its square for `agents` agents.
int CampsAlong(int agents) {
    const int camps = std::max(1, (agents + kCampSize - 1) / kCampSize);
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(camps))));
}

// The middle of camp `i` of the spread world (camp 0 is the crowd's, at the origin).
Vector3 CampCentre(int i, int along) {
    const float half = static_cast<float>(along - 1) * 0.5f;
    return {(static_cast<float>(i % along) - half) * kCampCell, 0.0f,
            (static_cast<float>(i / along) - half) * kCampCell};
}

// The ground, and walls across the stand-in's circle and inside it that the agents must walk round; `along` camps a
// side, each with its own walls, for the spread world (1: the crowd's arena).
engine::Pathfinder* BuildArena(int along) {
    const int side = along == 1 ? kGridSize : static_cast<int>(kCampCell) * along;
    Box("Ground", kGroundLayer, {0.0f, -0.5f, 0.0f}, {static_cast<float>(side), 1.0f, static_cast<float>(side)});
    const float radial[] = {1.2f, 2.9f, 5.0f};  // radians: walls crossing the circle, from radius 6 to 10
    for (int camp = 0; camp < along * along; ++camp) {
        const Vector3 centre = CampCentre(camp, along);
        for (float a : radial) {
            const float c = std::cos(a), s = std::sin(a);
            for (float r = 6.0f; r <= 10.0f; r += 1.0f)
                Box("Wall", kWallLayer, centre + Vector3(r * c, 1.0f, r * s), {1.0f, 2.0f, 1.0f});
        }
        Box("Pillar", kWallLayer, centre + Vector3(0.0f, 1.0f, 0.0f), {4.0f, 2.0f, 4.0f});
    }
    if (along == 1) {
        Box("Rock", kWallLayer, {-12.0f, 1.0f, 6.0f}, {3.0f, 2.0f, 1.0f});
        Box("Rock", kWallLayer, {4.0f, 1.0f, -12.0f}, {1.0f, 2.0f, 5.0f});
    }
    engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
    engine::GridGraphSettings settings;
    settings.name = "Base";
    settings.width = side;
    settings.depth = side;
    settings.minHeight = -2.0f;
    settings.maxHeight = 4.0f;
    settings.groundMask = {1 << kGroundLayer};
    settings.obstacleMask = {1 << kWallLayer};
    settings.collisionDiameter = 0.8f;
    auto* pathfinder = engine::SceneObject::Create("Pathfinder")->AddComponent<engine::Pathfinder>();
    pathfinder->SetGraphs({settings});
    pathfinder->Scan();
    return pathfinder;
}

StandIn* MakeStandIn(Vector3 centre) {
    engine::SceneObject* object = engine::SceneObject::Create("Player");
    object->SetLayer(kPlayerLayer);
    object->transform().SetPosition(centre + kStandInStart);
    object->AddComponent<engine::SphereCollider>();
    auto* standIn = object->AddComponent<StandIn>();
    standIn->SetCentre(centre);
    standIn->CollectComponents();
    standIn->InitHealth();
    standIn->ToggleActive(true);
    return standIn;
}

// Walkable points within the spawn radius of the start of the stand-in walking about `centre`, the same ones every
// run.
std::vector<Vector3> SpawnPoints(const engine::Pathfinder& pathfinder, int count, Vector3 centre) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Vector3> points;
    while (static_cast<int>(points.size()) < count) {
        const Vector3 offset(unit(random) * kSpawnRadius, 0.0f, unit(random) * kSpawnRadius);
        if (offset.x * offset.x + offset.z * offset.z > kSpawnRadius * kSpawnRadius) continue;
        const Vector3 point = centre + kStandInStart + offset;
        const engine::NearestNode near = pathfinder.GetNearest(point);
        if (!near.found() || !near.graph->node(near.node).walkable) continue;
        points.push_back(point);
    }
    return points;
}

// Lends a frame slot's system to a stopwatch for the life of this object.
class SlotTimer {
public:
    explicit SlotTimer(engine::FrameSlot slot) : slot_(slot), taken_(engine::Systems::Take(slot)) {
        if (!taken_) return;
        engine::Systems::Add(slot_, taken_->name, [this] {
            const auto begin = std::chrono::steady_clock::now();
            taken_->run();
            seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        });
    }
    ~SlotTimer() {
        if (!taken_) return;
        engine::Systems::Remove(slot_);
        engine::Systems::Add(slot_, taken_->name, taken_->run);
    }
    SlotTimer(const SlotTimer&) = delete;
    SlotTimer& operator=(const SlotTimer&) = delete;

    bool found() const { return taken_.has_value(); }
    double seconds() const { return seconds_; }
    void Clear() { seconds_ = 0.0; }

private:
    engine::FrameSlot slot_;
    std::optional<engine::Systems::Taken> taken_;
    double seconds_ = 0.0;
};

// Args: the number of agents (0: the world alone), and 0 for the whole pack after one stand-in in one arena (a crowd
// whose every agent meets all the others), 1 for camps of five spread over a field that grows with their number, each
// after its own stand-in (the same work for each agent at any count: what the game's systems add per agent).
void AgentsFrame(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    const bool spread = state.range(1) != 0;
    const int along = spread ? CampsAlong(agents) : 1;
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&errors](std::string_view m, std::string_view, engine::LogType t) {
        if (t == engine::LogType::Error && errors.size() < 5) errors.emplace_back(m);
    });
    // The game's own content, with each walking kind's hunting copy beside it.
    const fs::path root = vexa::bench::TempFolder("vexa-agents-bench-");
    fs::copy(fs::path(VEXA_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
    WriteSwing(root);
    std::vector<std::string> kinds;
    for (const char* kind : kKinds) {
        const std::string text = vexa::bench::ReadText(root / "templates/agents" / (std::string(kind) + ".json"));
        if (text.empty()) continue;
        kinds.push_back("templates/hunting/" + std::string(kind) + ".json");
        vexa::bench::WriteText(root / kinds.back(), Hunting(text));
    }
    engine::ContentRoot::Set(root);
    engine::Engine::Instance().Configure(
        {std::make_shared<engine::VirtualClock>(), std::make_shared<engine::SystemWallClock>()});
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);

    auto resources = engine::Assets::Load<vexa::GameResources>("assets/GameResources.json");
    std::vector<engine::Template*> templates;
    for (const std::string& kind : kinds) {
        auto loaded = engine::Assets::LoadTemplate(kind);
        if (loaded) templates.push_back(*loaded);
        if (!loaded && errors.empty()) errors.push_back(loaded.error().message);
    }
    if (!resources && errors.empty()) errors.push_back(resources.error().message);
    if (!errors.empty() || templates.empty()) {
        state.SkipWithError(errors.empty() ? "the content has none of the walking kinds" : errors.front().c_str());
        engine::Log::RemoveListener(listener);
        engine::ProcessState::ResetAll();
        fs::remove_all(root);
        return;
    }
    auto* services = engine::SceneObject::Create("GameManager")->AddComponent<vexa::bench::Services>();
    services->resources = *resources;
    services->pools = engine::SceneObject::Create("Pools")->AddComponent<vexa::PoolSystem>();
    vexa::The::Init(services);

    engine::Pathfinder* pathfinder = BuildArena(along);
    std::vector<StandIn*> standIns;
    std::vector<Vector3> spawns;
    if (!spread) {
        standIns.push_back(MakeStandIn(Vector3()));
        spawns = SpawnPoints(*pathfinder, agents, Vector3());
    }
    for (int camp = 0; spread && camp * kCampSize < agents; ++camp) {
        const Vector3 centre = CampCentre(camp, along);
        standIns.push_back(MakeStandIn(centre));
        for (const Vector3& at : SpawnPoints(*pathfinder, std::min(kCampSize, agents - camp * kCampSize), centre))
            spawns.push_back(at);
    }
    if (standIns.empty()) standIns.push_back(MakeStandIn(Vector3()));
    const auto lost = [&standIns] {
        long long sum = 0;
        for (const StandIn* one : standIns)
            sum += one->Lost();
        return sum;
    };
    const auto hits = [&standIns] {
        long long sum = 0;
        for (const StandIn* one : standIns)
            sum += one->Hits();
        return sum;
    };
    std::vector<vexa::AIAgent*> pack;
    std::vector<vexa::AgentPathFollower*> legs;
    std::vector<vexa::AttackModule*> arms;
    for (const Vector3& at : spawns) {
        // The kinds by turns.
        engine::Template& kind = *templates[pack.size() % templates.size()];
        vexa::AIAgent* agent = vexa::AIAgent::Create(kind, at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        auto* follower = agent != nullptr ? agent->sceneObject().GetComponent<vexa::AgentPathFollower>() : nullptr;
        if (follower == nullptr) {
            state.SkipWithError("an agent template made no agent that walks");
            break;
        }
        pack.push_back(agent);
        legs.push_back(follower);
        arms.push_back(dynamic_cast<vexa::AttackModule*>(agent->GetModule(vexa::Module::Type::Attack)));
    }

    SlotTimer trees(engine::FrameSlot::BehaviourTrees);
    SlotTimer paths(engine::FrameSlot::NavigationPaths);
    SlotTimer steps(engine::FrameSlot::PhysicsStep);
    SlotTimer callbacks(engine::FrameSlot::PhysicsCallbacks);
    if (!trees.found() || !paths.found() || !steps.found() || !callbacks.found())
        state.SkipWithError("the trees', the paths' or the physics' frame slot is empty");
    engine::Engine& e = engine::Engine::Instance();
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        e.Tick(kFrame);
    trees.Clear();
    paths.Clear();
    steps.Clear();
    callbacks.Clear();
    const long long lostBefore = lost();
    const long long hitsBefore = hits();
    int engaged = 0;
    for (auto* agent : pack)
        engaged += std::find(standIns.begin(), standIns.end(), agent->CurrentTarget()) != standIns.end() ? 1 : 0;
    if (engaged < agents) state.SkipWithError("not every agent took up a stand-in after the warm-up");
    if (agents > 0 && hitsBefore == 0) state.SkipWithError("no attack landed on the stand-in in the warm-up");
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());

    long long walking = 0;
    long long attacking = 0;
    vexa::bench::MarginalCost cost;
    for (auto _ : state) {
        cost.Start();
        e.Tick(kFrame);
        cost.Stop();
        for (const auto* follower : legs)
            walking += follower->IsMoving() ? 1 : 0;
        for (const auto* module : arms)
            attacking += module != nullptr && module->IsAttacking() ? 1 : 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    cost.Report(state, spread ? "spread" : "crowd", "agent", agents);
    state.counters["trees_us"] = trees.seconds() / frames * 1e6;
    state.counters["paths_us"] = paths.seconds() / frames * 1e6;
    state.counters["physics_us"] = (steps.seconds() + callbacks.seconds()) / frames * 1e6;
    state.counters["kinds"] = static_cast<double>(templates.size());
    if (agents > 0) {
        state.counters["tree_us_per_agent"] = trees.seconds() / frames / agents * 1e6;
        state.counters["walking"] = static_cast<double>(walking) / frames;
        state.counters["attacking"] = static_cast<double>(attacking) / frames;
    }
    // Shots that missed: nothing ends an arrow but a hit on its target layers, so one that misses falls on below the
    // ground, and the number of them grows with the time the benchmark runs.
    int falling = 0;
    for (const vexa::Projectile* shot : engine::FindObjectsOfType<vexa::Projectile>())
        falling += shot->transform().position().y < -1.0f ? 1 : 0;
    state.counters["shots_below_ground"] = falling;
    state.counters["damage_per_s"] = static_cast<double>(lost() - lostBefore) / (frames * kFrame);
    state.counters["hits_per_s"] = static_cast<double>(hits() - hitsBefore) / (frames * kFrame);
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());
    engine::Log::RemoveListener(listener);
    engine::ProcessState::ResetAll();
    fs::remove_all(root);
}
// Three seconds of frames, a whole walk and stand of the stand-in, on a fast machine or a slow one: the pack's work
// differs between walking and standing, so a count of frames chosen by the clock would measure a different fight.
BENCHMARK(AgentsFrame)
    ->ArgNames({"agents", "spread"})
    ->ArgsProduct({{0, 10, 100, 1000}, {0, 1}})
    ->Iterations(180)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
