// The frame cost of buildings whose timers run: runs of the game in the base scene with 100 more buildings, each with
// a construction whose timer runs through the run (with or without its widget, which shows the timer over its
// building), beside the same runs in the base as shipped, on one data folder. Frames are clocked once the base is up;
// the difference of the two frame times is what the buildings add to a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/save/Save.h"
#include "game/progression/buildings/BuildingAction.h"

namespace {

using vexa::bench::ReadText;
using vexa::bench::TempFolder;
using vexa::bench::WriteText;

namespace fs = std::filesystem;

constexpr long kFrames = 3000;
constexpr int kBuildings = 100;

// The real content with the base scene holding `kBuildings` more buildings in a grid east of the spawn point, each of
// a type of its own where the types allow (the rest share a type's record, with actions of their own ids), with a
// construction of one free, day-long level and, when asked, the game's deposit widget.
fs::path ContentWithBuildings(const fs::path& folder, bool widgets) {
    const fs::path real = engine::ContentRoot::Resolve();
    fs::copy(real, folder, fs::copy_options::recursive);
    WriteText(
        folder / "assets/bench/DayLongConstruction.json",
        R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [{"loot": [], "duration": 86400}]}})");
    static const char* const kTypes[] = {
        "EvolutionStation", "MeatConverter",        "BridgeHighway",   "BridgeSwamp", "MutagenGenerator",
        "FarmEntrance",     "MutagenConverter",     "NailConverter",   "GearArmory",  "MinionStationBase",
        "CompyStation",     "DilophosaurusStation", "SpikyStation",    "Greenhouse",  "AiAltar",
        "Turtles",          "SecondMinionStation",  "CircuitConverter"};
    const fs::path scenePath = folder / "scenes/__VexaBase.json";
    nlohmann::json scene = nlohmann::json::parse(ReadText(scenePath));
    nlohmann::json& objects = scene["objects"];
    for (int i = 0; i < kBuildings; ++i) {
        const int building = 1000 + 2 * i;
        const int action = building + 1;
        nlohmann::json buildingFields;
        buildingFields["_type"] = kTypes[i % std::size(kTypes)];
        buildingFields["_actions"] =
            nlohmann::json::array({{{"object", action}, {"component", "BuildingConstructionAction"}}});
        nlohmann::json buildingObject;
        buildingObject["id"] = building;
        buildingObject["name"] = "BenchBuilding" + std::to_string(i);
        buildingObject["parent"] = 1;
        buildingObject["transform"]["position"] = {2.0 + (i % 10) * 1.5, 0.0, -16.0 + (i / 10) * 3.0};
        buildingObject["components"] = nlohmann::json::array({{{"type", "Building"}, {"fields", buildingFields}}});
        objects.push_back(buildingObject);

        nlohmann::json actionFields;
        actionFields["_uid"] = "bench-construction-" + std::to_string(i);
        actionFields["_buildingName"] = "Bench " + std::to_string(i);
        actionFields["actionRequirementData"]["asset"] = "assets/bench/DayLongConstruction.json";
        if (widgets) actionFields["uiTemplate"]["template"] = "templates/ui/UIPaymentBuildingAction.json";
        actionFields["uiWorldOffset"] = {{"x", 0.0}, {"y", 0.5}, {"z", 0.0}};
        nlohmann::json actionObject;
        actionObject["id"] = action;
        actionObject["name"] = "Construction";
        actionObject["parent"] = building;
        actionObject["components"] =
            nlohmann::json::array({{{"type", "BuildingConstructionAction"}, {"fields", actionFields}}});
        objects.push_back(actionObject);
    }
    WriteText(scenePath, scene.dump(1));
    return folder;
}

// Created with the base scene: in its first frame it starts every action that waits there (when asked), so their
// timers run through the rest of the run; it clocks the frames from then on, leaving out start-up and loading.
class BaseFrames : public engine::Component {
public:
    static inline bool startActions = false;
    static inline int started = 0;
    static inline long frames = 0;
    static inline std::chrono::steady_clock::time_point first;
    static inline std::chrono::steady_clock::time_point last;
    void Update() override {
        last = std::chrono::steady_clock::now();
        if (frames++ > 0) return;
        first = last;
        if (!startActions) return;
        for (vexa::BuildingAction* action : engine::FindObjectsOfType<vexa::BuildingAction>()) {
            if (action->CurrentState() != vexa::BuildingAction::State::Default) continue;
            action->StartAction();
            if (action->CurrentState() == vexa::BuildingAction::State::Progress) ++started;
        }
    }
    // Seconds a frame took once the base was up.
    static double FrameSeconds() {
        return frames > 1 ? std::chrono::duration<double>(last - first).count() / static_cast<double>(frames - 1) : 0.0;
    }
};

// Gives the seconds a frame took in the base.
double RunFrames(const fs::path& content, const fs::path& data, bool startActions) {
    // Each run reads its own content folder afresh.
    vexa::Save::ResetSave();
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    BaseFrames::startActions = startActions;
    BaseFrames::started = 0;
    BaseFrames::frames = 0;
    vexa::CommandLine options;
    options.contentDir = content;
    options.dataDir = data;
    options.frames = kFrames;
    std::ostringstream out;
    std::ostringstream err;
    vexa::HeadlessRunner runner(options, out, err);
    engine::SceneManager::sceneLoaded.Add(&runner, [](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene->name() == "__VexaBase") engine::SceneObject::Create("BaseFrames")->AddComponent<BaseFrames>();
    });
    runner.Run();
    engine::SceneManager::sceneLoaded.Remove(&runner);
    return BaseFrames::FrameSeconds();
}

// Each measured run starts from a copy of the same store, so every run starts in the game scene with no timer set.
double RunFrom(const fs::path& content, const fs::path& start, const fs::path& data, bool startActions) {
    fs::remove_all(data);
    fs::copy(start, data, fs::copy_options::recursive);
    return RunFrames(content, data, startActions);
}

void FrameWithRunningBuildingTimers(benchmark::State& state) {
    const fs::path folder = TempFolder("vexa-building-bench-");
    const fs::path start = folder / "start";
    const fs::path data = folder / "data";
    fs::create_directories(start);
    const fs::path shipped = engine::ContentRoot::Resolve();
    // Arg: whether each action has its widget (a running timer shows over its building).
    const bool widgets = state.range(0) != 0;
    const fs::path busy = ContentWithBuildings(folder / "content", widgets);
    // A first run plays the intro and records it as shown, so the measured runs start in the game scene.
    RunFrames(shipped, start, false);
    double quietTotal = 0.0;
    double busyTotal = 0.0;
    for (auto _ : state) {
        const double quiet = RunFrom(shipped, start, data, false);
        const double loaded = RunFrom(busy, start, data, true);
        if (quiet <= 0.0 || BaseFrames::started < kBuildings) {
            state.SkipWithError("the base never came up, or its buildings did not all start their timers");
            break;
        }
        quietTotal += quiet;
        busyTotal += loaded;
        state.SetIterationTime(loaded - quiet);
    }
    const double runs = static_cast<double>(state.iterations());
    if (runs > 0) {
        state.counters["base_frame_us"] = quietTotal / runs * 1e6;
        state.counters["with_buildings_frame_us"] = busyTotal / runs * 1e6;
    }
    state.counters["buildings"] = kBuildings;
    state.counters["widgets"] = widgets ? kBuildings : 0;
    fs::remove_all(folder);
}
BENCHMARK(FrameWithRunningBuildingTimers)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
