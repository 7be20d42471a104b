// The squad's cost: a frame of the base with the player walking to the enemy camp and fighting it while the whole
// squad (one minion of every friendly type) follows him and joins the fight, beside the same frame without a squad.
// Whole headless runs of the game (the difference of a long and a short run's time over the difference of their
// frames, start-up and the closing flush cancelled out), each from the same prepared data folder, so every run meets
// the camp alive. The content is a copy of the game's whose first quest brings the squad along.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "bench/support/HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/types/AgentType.h"
#include "game/core/utils/GameUtils.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using vexa::bench::NumberAfter;
using vexa::bench::ReadText;
using vexa::bench::TempFolder;
using vexa::bench::WriteText;

constexpr long kShort = 420;  // 7 s: at the camp's edge, its first enemies closing in
constexpr long kLong = 1020;  // 10 s more of the fight

fs::path Content(const fs::path& folder) {
    const fs::path root = folder / "content";
    fs::copy(fs::path(VEXA_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
    const fs::path quests = root / "assets/config/QuestsDatabase.json";
    json chain = json::parse(ReadText(quests));
    chain["fields"]["_quests"][0]["_bringMinions"] = true;
    WriteText(quests, chain.dump());
    return root;
}

// Plays the run; the wall time in seconds, and its last status line into `last`.
double RunSeconds(const fs::path& content, const fs::path& data, const fs::path& script, long frames,
                  std::string& last) {
    vexa::CommandLine options;
    options.contentDir = content;
    options.dataDir = data;
    options.frames = frames;
    options.input = script;
    std::ostringstream out;
    std::ostringstream err;
    vexa::HeadlessRunner runner(options, out, err);
    const auto begin = std::chrono::steady_clock::now();
    runner.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.find(", frame ") != std::string::npos) last = line;
    return seconds;
}

// The nest built and every friendly type recruited, written into the data folder's store: the squad is placed when
// the base starts.
void UnlockSquad(const fs::path& data) {
    engine::ProcessState::ResetAll();
    engine::Preferences::Open(
        std::make_unique<engine::SqlitePreferenceStore>(data / engine::SqlitePreferenceStore::kFileName));
    vexa::GameProgressSave& progress = *vexa::Save::Instance().GetData<vexa::GameProgressSave>();
    progress.GetBaseSave().SetNestLevel(1);
    for (vexa::AgentType type : vexa::GameUtils::GetAllFriendlyTypes())
        progress.GetBaseSave().GetMinionSave(type).SetLevel(1);
    vexa::Save::Instance().ForceSaveToDisk();
    vexa::Save::ResetSave();
    engine::ProcessState::ResetAll();
}

// Arg 0: no squad; arg 1: the squad of every friendly type following the player.
void BaseFrameWithSquad(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const fs::path folder = TempFolder("vexa-squad-bench-");
    fs::create_directories(folder);
    const fs::path content = Content(folder);
    const fs::path script = folder / "input.txt";
    // Down and right to the camp's edge, where its grunt and shaman close in and the fight begins.
    std::ofstream(script) << "0.5 stick 0.9 -0.43\n2.3 release\n";
    const fs::path prepared = folder / "prepared";
    // A first run plays the intro, so the measured runs start in the game scene.
    std::string last;
    RunSeconds(content, prepared, script, 300, last);
    if (state.range(0) != 0) UnlockSquad(prepared);
    const fs::path data = folder / "data";
    const auto fresh = [&] {
        fs::remove_all(data);
        fs::copy(prepared, data, fs::copy_options::recursive);
    };
    for (auto _ : state) {
        fresh();
        const double shortRun = RunSeconds(content, data, script, kShort, last);
        fresh();
        const double longRun = RunSeconds(content, data, script, kLong, last);
        state.SetIterationTime((longRun - shortRun) / static_cast<double>(kLong - kShort));
    }
    // What the long run ended with: the squad made and alive, and the enemies the fight had left.
    state.counters["squad"] = NumberAfter(last, ", squad ");
    state.counters["enemies_alive"] = NumberAfter(last, "pickups, ");
    fs::remove_all(folder);
}
BENCHMARK(BaseFrameWithSquad)
    ->ArgName("squad")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
