// The busiest frames of the first-hour playthrough: the whole timeline played headless on a fresh data folder, each
// frame's tick timed, and the second (60 frames in a row) whose frames cost the most picked out, with what the status
// line said then (its scene's enemies, pickups and squad). The second's median is the figure: a scene load or a
// save is one long frame that a player sees as a hitch, not as the frame rate, and the mean keeps them apart too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "bench/support/HeadlessRun.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using vexa::bench::NumberAfter;
using vexa::bench::NumberBefore;

constexpr int kWindow = 60;
// The name the game keeps a downloaded remote document by, for the playthrough's kept one.
constexpr const char* kKeptRemote = "GameConfig_5f1c2d3e-4b5a-4697-8899-aabbccddeeff_0.1.0";

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The last status line at or before `frame`.
std::string StatusAt(const std::string& output, long frame) {
    std::istringstream lines(output);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" objects") == std::string::npos) continue;
        const long at = static_cast<long>(NumberAfter(line, ", frame "));
        if (at > frame) break;
        found = line;
    }
    return found;
}

void FirstHourBusiestSecond(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const fs::path source = fs::path(VEXA_SOURCE_DIR) / "content/input";
    const fs::path script = source / "first-hour.txt";
    if (!fs::exists(script)) {
        state.SkipWithError("content/input/first-hour.txt is missing");
        return;
    }
    std::vector<double> ticks;
    std::string output;
    for (auto _ : state) {
        const fs::path folder = vexa::bench::TempFolder("vexa-busiest-bench-");
        fs::create_directories(folder);
        if (fs::exists(source / "first-hour-remote.cfg"))
            fs::copy_file(source / "first-hour-remote.cfg", folder / kKeptRemote);
        vexa::CommandLine options;
        options.dataDir = folder;
        options.input = script;
        std::ostringstream out;
        std::ostringstream err;
        // The timeline's pictures are named relative to the working folder: they land in the run's folder.
        const fs::path workingFolder = fs::current_path();
        fs::current_path(folder);
        vexa::HeadlessRunner runner(options, out, err);
        ticks.clear();
        runner.SetFrameObserver([&ticks](long, std::chrono::nanoseconds tick) {
            ticks.push_back(std::chrono::duration<double, std::micro>(tick).count());
        });
        const auto begin = std::chrono::steady_clock::now();
        const int code = runner.Run();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        output = out.str();
        fs::current_path(workingFolder);
        fs::remove_all(folder);
        if (code != 0)
            state.SkipWithError(("the playthrough ended with " + std::to_string(code) + ": " + err.str()).c_str());
    }
    if (ticks.size() < static_cast<size_t>(kWindow)) {
        state.SkipWithError("the playthrough ran fewer frames than one second's");
        return;
    }
    double busiestMedian = 0.0;
    double busiestMean = 0.0;
    size_t busiestAt = 0;
    for (size_t start = 0; start + kWindow <= ticks.size(); start += kWindow / 2) {
        const std::vector<double> window(ticks.begin() + static_cast<long>(start),
                                         ticks.begin() + static_cast<long>(start + kWindow));
        const double median = Median(window);
        if (median <= busiestMedian) continue;
        busiestMedian = median;
        busiestAt = start;
        double sum = 0.0;
        for (double t : window)
            sum += t;
        busiestMean = sum / kWindow;
    }
    std::vector<double> sorted = ticks;
    std::sort(sorted.begin(), sorted.end());
    const std::string status = StatusAt(output, static_cast<long>(busiestAt + kWindow));
    state.counters["frames"] = static_cast<double>(ticks.size());
    state.counters["median_frame_us"] = sorted[sorted.size() / 2];
    state.counters["p99_frame_us"] = sorted[sorted.size() * 99 / 100];
    state.counters["max_frame_us"] = sorted.back();
    state.counters["busiest_second_median_us"] = busiestMedian;
    state.counters["busiest_second_mean_us"] = busiestMean;
    state.counters["busiest_second_at_s"] = static_cast<double>(busiestAt) / kWindow;
    state.counters["busiest_enemies"] = NumberBefore(status, " enemies alive");
    state.counters["busiest_pickups"] = NumberBefore(status, " pickups");
    state.counters["busiest_squad"] = NumberAfter(status, ", squad ");
    state.SetLabel(status.substr(0, 200));
}
BENCHMARK(FirstHourBusiestSecond)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
