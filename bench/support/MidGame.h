// A save as after about an hour of play: every record filled, for the benchmarks that need real data.
#pragma once

#include <cstdint>

#include "framework/save/Save.h"

namespace vexa::bench {

inline constexpr std::int64_t kNow = 1'700'000'000;

void FillMidGame(Save& store);

}  // namespace vexa::bench
