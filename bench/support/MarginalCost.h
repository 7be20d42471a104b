// What each added agent or pickup costs a frame: a world's frame time beside the same world alone, over the count
// added, and how that cost at a count compares with the cost at the smallest count measured. The benchmarks of one
// world run in turn, the world alone first, so each later count is measured against it.
// Header only, as the support library does not link the game.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

namespace vexa::bench {

class MarginalCost {
public:
    // Times whatever runs between Start and Stop, summed over a benchmark's iterations.
    void Start() { begin_ = std::chrono::steady_clock::now(); }
    void Stop() { seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count(); }

    // Sets `frame_us` and, for a count above 0 measured after the world alone, `us_per_<unit>` (the frame's growth
    // over the count) and `vs_smallest` (that cost over the cost at the smallest count above 0 of this world). A
    // benchmark without a fixed number of iterations runs more than once for each count, the last time for its
    // figures, so each call overwrites what the calls before it for the same count left.
    void Report(benchmark::State& state, const std::string& world, const std::string& unit, int count) const {
        const double frameUs = seconds_ / static_cast<double>(state.iterations()) * 1e6;
        state.counters["frame_us"] = frameUs;
        Baseline& baseline = Baselines()[world];
        if (count == 0) {
            baseline = Baseline{frameUs, 0, 0.0, true};
            return;
        }
        if (!baseline.measured) return;
        const double perUnit = (frameUs - baseline.aloneUs) / static_cast<double>(count);
        state.counters["us_per_" + unit] = perUnit;
        if (baseline.smallestCount == 0 || count <= baseline.smallestCount) {
            baseline.smallestCount = count;
            baseline.smallestPerUnit = perUnit;
        }
        state.counters["vs_smallest"] = perUnit / baseline.smallestPerUnit;
    }

private:
    struct Baseline {
        double aloneUs = 0.0;
        int smallestCount = 0;
        double smallestPerUnit = 0.0;
        bool measured = false;
    };
    static std::map<std::string, Baseline>& Baselines() {
        static std::map<std::string, Baseline> baselines;
        return baselines;
    }

    std::chrono::steady_clock::time_point begin_;
    double seconds_ = 0.0;
};

}  // namespace vexa::bench
