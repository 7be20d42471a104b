// Cold start of the game with a mid-game save on disk, to the moment the start-up scene asks for the game scene:
// the preference store opened, content read, the start-up scene built and its manager run (two frames and an
// orderly end with the flush).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "bench/support/MidGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/flow/startup/Versioneer.h"

namespace {

std::filesystem::path MakeDataFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("vexa-startup-bench-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    engine::ProcessState::ResetAll();
    engine::Preferences::Open(
        std::make_unique<engine::SqlitePreferenceStore>(folder / engine::SqlitePreferenceStore::kFileName));
    vexa::bench::FillMidGame(vexa::Save::Instance());
    // A save of this version: no migration runs at start-up.
    const std::string version = vexa::Versioneer::ApplicationVersion();
    engine::Preferences::SetString(vexa::Versioneer::KEY, R"({"firstVersion":")" + version + R"(","highestVersion":")" +
                                                              version + R"(","previousVersion":")" + version + R"("})");
    vexa::Save::Instance().ForceSaveToDisk();
    vexa::Save::ResetSave();
    engine::ProcessState::ResetAll();
    return folder;
}

void ColdStart(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogType::Warning);
    const std::filesystem::path folder = MakeDataFolder();
    for (auto _ : state) {
        state.PauseTiming();
        vexa::Save::ResetSave();
        engine::ProcessState::ResetAll();
        engine::Log::SetConsole(false);
        std::ostringstream out, err;
        vexa::CommandLine options;
        options.frames = 2;
        options.dataDir = folder;
        state.ResumeTiming();
        const int code = vexa::HeadlessRunner(options, out, err).Run();
        if (code != 0 || out.str().find("__StartupScene loaded") == std::string::npos) {
            state.SkipWithError(("the start-up did not run: " + err.str()).c_str());
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(ColdStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
