/*
 * Keeps one saturating counter per achievement in a map that is saved through reflection.
 */
#include "game/core/save/AchievementSave.h"

#include "engine/core/Saturating.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

int AchievementSave::GetAchievement(AchievementType type) const {
    // Looks up with find, so that reading never creates a key.
    auto it = _achievements.find(type);
    return it != _achievements.end() ? it->second : 0;
}

void AchievementSave::AddAchievement(AchievementType type, int value) {
    // A missing key is inserted as 0 first, so adding 5 to it gives 5.
    int& counter = _achievements[type];
    counter = engine::Saturating::Add(counter, value);
}

void AchievementSave::Reflect(engine::TypeBuilder<AchievementSave>& t) {
    t.Field("_achievements", &AchievementSave::_achievements);
}

namespace {
const engine::TypeRegistrar<AchievementSave> registrar("AchievementSave");
}

}  // namespace vexa
