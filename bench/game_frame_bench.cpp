// A headless frame of the game scene (the base loaded next to it, the player made, the camera following) with the
// player walking, beside the same frame with him idle. Whole runs of the game on one data folder, short and long;
// the difference of their times over the difference of their frames is the cost of one frame in play, start-up and
// the closing flush cancelled out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "bench/support/HeadlessRun.h"
#include "engine/core/Log.h"

namespace {

using vexa::bench::TempFolder;

namespace fs = std::filesystem;

constexpr long kShort = 120;
constexpr long kLong = 720;

double RunSeconds(const fs::path& data, const fs::path& script, long frames) {
    vexa::CommandLine options;
    options.dataDir = data;
    options.frames = frames;
    options.input = script;
    return vexa::bench::HeadlessRunSeconds(options);
}

// Arg 0: the player idle; arg 1: the stick held up from the first frame of play to the end.
void GameSceneFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const fs::path folder = TempFolder("vexa-frame-bench-");
    fs::create_directories(folder);
    const fs::path script = folder / "input.txt";
    std::ofstream(script) << (state.range(0) != 0 ? "0.5 stick 0 1\n" : "# idle\n");
    const fs::path data = folder / "data";
    // A first run plays the intro and records it as shown, so the measured runs start in the game scene.
    RunSeconds(data, script, 300);
    for (auto _ : state) {
        const double shortRun = RunSeconds(data, script, kShort);
        const double longRun = RunSeconds(data, script, kLong);
        state.SetIterationTime((longRun - shortRun) / static_cast<double>(kLong - kShort));
    }
    fs::remove_all(folder);
}
BENCHMARK(GameSceneFrame)
    ->ArgName("moving")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
