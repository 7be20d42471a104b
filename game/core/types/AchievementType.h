// `AchievementType`: the achievement counters; key (by name) of the achievement save record.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class AchievementType : int {
    Ghouls = 0,
    BreakObjects = 1,
};

}  // namespace vexa
