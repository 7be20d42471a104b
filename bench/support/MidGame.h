// A save as after about an hour of play: every record filled, for the benchmarks that need real data.
#pragma once

#include <cstdint>

#include "framework/save/Save.h"

namespace vexa::bench {

inline constexpr std::int64_t kNow = 1'700'000'000;

// `worldScale` multiplies the saved world objects of the base and the raid (1: about 12 KB of records; 75: about
// 500 KB, a save grown with per-object persistence).
void FillMidGame(Save& store, int worldScale = 1);

// What a minute of play changes before an autosave: play time, the wallet, a building's timer and the clocks.
void PlayAMinute(Save& store, int minute);

}  // namespace vexa::bench
