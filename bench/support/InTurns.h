// Two pieces of work timed in turns inside one benchmark, each on its own clock, so the ratio of their times holds
// on a machine whose load comes and goes.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace vexa::bench {

class InTurns {
public:
    template <class First, class Second>
    void Run(First&& first, Second&& second) {
        const auto start = Clock::now();
        first();
        const auto middle = Clock::now();
        second();
        second_ += Clock::now() - middle;
        first_ += middle - start;
    }

    // `FIRST_us` and `SECOND_us`, each per `per` (per iteration when 0), and `ratio`: the first's time over the
    // second's.
    void Report(benchmark::State& state, const std::string& first, const std::string& second, double per = 0.0,
                const char* unit = "us", double scale = 1e6) const {
        const double count = per > 0.0 ? per : static_cast<double>(state.iterations());
        state.counters[first + "_" + unit] = std::chrono::duration<double>(first_).count() * scale / count;
        state.counters[second + "_" + unit] = std::chrono::duration<double>(second_).count() * scale / count;
        state.counters["ratio"] = std::chrono::duration<double>(first_) / std::chrono::duration<double>(second_);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration first_{};
    Clock::duration second_{};
};

}  // namespace vexa::bench
