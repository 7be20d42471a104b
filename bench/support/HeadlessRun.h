// A whole headless run of the game, timed: for the benchmarks that measure frames through the real program's loop.
// Header only, as the support library does not link the game.
#pragma once

#include <chrono>
#include <sstream>

#include "app/HeadlessRunner.h"

namespace vexa::bench {

// Plays `options` to its end, its output kept from the console; the wall time in seconds.
inline double HeadlessRunSeconds(const vexa::CommandLine& options) {
    std::ostringstream out;
    std::ostringstream err;
    vexa::HeadlessRunner runner(options, out, err);
    const auto begin = std::chrono::steady_clock::now();
    runner.Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace vexa::bench
