// The hunts' costs. A frame of the meat hunt with every camp placed and its units on their trees after the player,
// beside a frame of the base, from whole headless runs of the game (the difference of a long and a short run's time
// over the difference of their frames, start-up and the closing flush cancelled out): the shipped hunt (two camps,
// five grunts) and the same level crowded to 100 grunts (20 camps of five). And the entry's own work, timed alone:
// copying the hunt level, rescanning the navigation, placing the camps with their units and building the objectives.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "bench/support/HeadlessRun.h"
#include "bench/support/Services.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/camps/Camp.h"
#include "game/core/config/CampsDatabase.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/CampsManager.h"
#include "game/progression/hunt/HuntLevel.h"
#include "game/progression/hunt/HuntObjectiveTracker.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using vexa::bench::ReadText;
using vexa::bench::TempFolder;
using vexa::bench::WriteText;

constexpr long kShort = 720;  // 12 s: the hunt entered at about 7.5 s and its first fight begun
constexpr long kLong = 1320;  // 10 s more of the same fight
constexpr int kCrowdCamps = 20;
constexpr int kCrowdUnits = 5;

// A copy of the game's content; `crowded` gives the meat hunt 20 camp places in two layers, 20 tier-1 camps of five
// grunts each for the first evolution, and no mutagen camp.
fs::path Content(const fs::path& folder, bool crowded) {
    const fs::path root = folder / "content";
    fs::copy(fs::path(VEXA_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
    if (!crowded) return root;
    json level = json::parse(ReadText(root / "templates/hunts/MeatHunt.json"));
    json& objects = level["objects"];
    json* camps = nullptr;
    for (json& object : objects)
        if (object["id"] == 10) camps = &object;
    json& manager = (*camps)["components"][0]["fields"];
    manager["_spawnPointLayers"] = json::array({{{"spawnPoints", json::array()}}, {{"spawnPoints", json::array()}}});
    for (int i = 0; i < kCrowdCamps; ++i) {
        const int id = 100 + i;
        const float x = -10.0f + 5.0f * static_cast<float>(i % 5);
        const float z = -4.0f + 5.0f * static_cast<float>(i / 5);
        objects.push_back({{"id", id},
                           {"name", "CrowdPlace"},
                           {"parent", 10},
                           {"transform", {{"position", {x, 0, z}}}},
                           {"components", json::array({{{"type", "CampSpawnPoint"}}})}});
        manager["_spawnPointLayers"][i % 2]["spawnPoints"].push_back({{"object", id}, {"component", "CampSpawnPoint"}});
    }
    WriteText(root / "templates/hunts/MeatHunt.json", level.dump());
    json tier = json::parse(ReadText(root / "assets/config/camps/CampTier1.json"));
    tier["fields"]["_groups"] = json::array(
        {{{"_enemyGroup",
           json::array({{{"agent", {{"template", "templates/agents/Grunt.json"}}}, {"count", kCrowdUnits}}})}}});
    WriteText(root / "assets/config/camps/CampTier1.json", tier.dump());
    json database = json::parse(ReadText(root / "assets/config/CampsDatabase.json"));
    database["fields"]["_campSpawnConfigs"][0] = {{"_availableCamps", {{"Tier1", kCrowdCamps}}},
                                                  {"_campsToSpawnMinMax", {{"min", kCrowdCamps}, {"max", kCrowdCamps}}},
                                                  {"_mutagenCampsMinMax", {{"min", 0}, {"max", 0}}}};
    WriteText(root / "assets/config/CampsDatabase.json", database.dump());
    return root;
}

// A whole run on a fresh data folder (each pays its own entry), in seconds.
double RunSeconds(const fs::path& folder, const fs::path& content, const fs::path& script, long frames) {
    const fs::path data = folder / "data";
    fs::remove_all(data);
    vexa::CommandLine options;
    options.dataDir = data;
    options.contentDir = content;
    options.frames = frames;
    options.input = script;
    return vexa::bench::HeadlessRunSeconds(options);
}

// Arg 0: the base, the player standing at its spawn point; 1: the shipped meat hunt; 2: the hunt crowded to 100.
void HuntFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const fs::path folder = TempFolder("vexa-hunt-bench-");
    fs::create_directories(folder);
    const fs::path content = Content(folder, state.range(0) == 2);
    const fs::path script = folder / "input.txt";
    // The meat hunt's way in, as the scripted hunt walks it; then he stands and fights where he arrived.
    std::ofstream(script) << (state.range(0) == 0 ? "# idle in the base\n"
                                                  : "4.5 stick 0 -1\n6.2 release\n7.0 tap 540 810\n");
    for (auto _ : state) {
        const double shortRun = RunSeconds(folder, content, script, kShort);
        const double longRun = RunSeconds(folder, content, script, kLong);
        state.SetIterationTime((longRun - shortRun) / static_cast<double>(kLong - kShort));
    }
    fs::remove_all(folder);
}
BENCHMARK(HuntFrame)->ArgName("scene")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(3)->Unit(
    benchmark::kMicrosecond);

// The level copy of an entry, on the game's graphs; arg: whether the level is the crowded one.
void HuntEntry(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    const fs::path folder = TempFolder("vexa-hunt-entry-bench-");
    fs::create_directories(folder);
    engine::ContentRoot::Set(Content(folder, state.range(0) != 0));
    engine::Engine::Instance().Configure(
        {std::make_shared<engine::VirtualClock>(), std::make_shared<engine::SystemWallClock>()});
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    auto resources = engine::Assets::Load<vexa::GameResources>("assets/GameResources.json");
    auto level = engine::Assets::LoadTemplate("templates/hunts/MeatHunt.json");
    if (!resources || !level) {
        state.SkipWithError("the game's content did not load");
        return;
    }
    auto* services = engine::SceneObject::Create("GameManager")->AddComponent<vexa::bench::Services>();
    services->resources = *resources;
    services->pools = engine::SceneObject::Create("Pools")->AddComponent<vexa::PoolSystem>();
    vexa::The::Init(services);
    // The game scene's graphs: the base's and the meat hunt's field.
    engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
    auto* pathfinder = engine::SceneObject::Create("Navigation")->AddComponent<engine::Pathfinder>();
    std::vector<engine::GridGraphSettings> graphs(2);
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        graphs[i].name = i == 0 ? "Base" : "MeatHunt";
        graphs[i].center = engine::Vector3(i == 0 ? 0.0f : 100.0f, 0.0f, 0.0f);
        graphs[i].width = i == 0 ? 40 : 30;
        graphs[i].depth = graphs[i].width;
        graphs[i].minHeight = -2.0f;
        graphs[i].maxHeight = 4.0f;
        graphs[i].groundMask = {1};
        graphs[i].obstacleMask = {1 << 8};
        graphs[i].collisionDiameter = 0.8f;
    }
    pathfinder->SetGraphs(graphs);
    engine::Transform* parent = &engine::SceneObject::Create("HuntManager")->transform();
    vexa::CampSpawnConfig* config = (*resources)->CampsDatabase()->GetCampConfigByEvo(0);
    std::size_t units = 0;
    for (auto _ : state) {
        engine::SceneObject* copy = engine::Instantiate(**level, parent);
        auto* hunt = copy->GetComponent<vexa::HuntLevel>();
        pathfinder->Scan();
        hunt->CampsManager()->SpawnCamps(config, vexa::CurrencyType::Meat);
        vexa::HuntObjectiveTracker tracker(vexa::HuntType::Meat, *hunt, [] {});
        units = tracker.Objectives().empty() ? 0 : static_cast<std::size_t>(tracker.Objectives()[0]->Requirement());
        state.PauseTiming();
        tracker.Dispose();
        engine::Object::Destroy(copy);
        engine::Engine::Instance().Tick(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(units);
    engine::ProcessState::ResetAll();
    fs::remove_all(folder);
}
BENCHMARK(HuntEntry)->ArgName("crowded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
