// A whole headless run of the game, timed: for the benchmarks that measure frames through the real program's loop.
// Header only, as the support library does not link the game.
#pragma once

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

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

// The number after `word` in a status line, or 0.
inline double NumberAfter(const std::string& line, const std::string& word) {
    const auto at = line.find(word);
    return at == std::string::npos ? 0.0 : std::atof(line.c_str() + at + word.size());
}

// The number just before `word` in a status line (after its field's ", "), or 0.
inline double NumberBefore(const std::string& line, const std::string& word) {
    const auto at = line.find(word);
    if (at == std::string::npos) return 0.0;
    const auto start = line.rfind(", ", at);
    return start == std::string::npos ? 0.0 : std::atof(line.c_str() + start + 2);
}

}  // namespace vexa::bench
