// `AchievementSave` (key "ACHIEVEMENTS_SAVE"): the lifetime counters by achievement, keyed by
// the `AchievementType` member name ("BreakObjects"); a type never counted has no key and reads 0.
#pragma once

#include <map>

#include "game/core/types/AchievementType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class AchievementSave {
public:
    // The counter; 0 when absent.
    int GetAchievement(AchievementType type) const;
    // Adds value to the counter (created at value when absent); a lifetime count stops at the int limit.
    void AddAchievement(AchievementType type, int value);
    std::map<AchievementType, int>& Achievements() { return _achievements; }
    const std::map<AchievementType, int>& Achievements() const { return _achievements; }

    bool operator==(const AchievementSave&) const = default;
    static void Reflect(engine::TypeBuilder<AchievementSave>& t);

private:
    std::map<AchievementType, int> _achievements;
};

}  // namespace vexa
