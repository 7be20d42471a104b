/*
 * Looks up, sums and replaces AI power levels in one ordered map, and gives the reflection the
 * names under which the stat members are stored.
 */
#include "game/core/save/PlayerSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

int PlayerSave::GetTotalAiPowerLevel() const {
    int total = 0;
    // Levels 2 and 3 give 5; an empty map gives 0.
    for (const auto& [type, level] : _aiPowerLevels)
        total += level;
    return total;
}

int PlayerSave::GetAiLevel(AiPowerType type) const {
    auto it = _aiPowerLevels.find(type);
    // Using find adds no entry, so asking about a missing type leaves the stored map unchanged.
    return it != _aiPowerLevels.end() ? it->second : 0;
}

void PlayerSave::SetAiPower(AiPowerType type, int level) {
    _aiPowerLevels.insert_or_assign(type, level);
}

void PlayerSave::Reflect(engine::TypeBuilder<PlayerSave>& t) {
    t.Field("_breakPower", &PlayerSave::_breakPower).Field("_gearPower", &PlayerSave::_gearPower);
    t.Field("_evolution", &PlayerSave::_evolution).Field("_squadPower", &PlayerSave::_squadPower);
    t.Field("_aiPowerLevels", &PlayerSave::_aiPowerLevels);
}

namespace {
const engine::TypeRegistrar<PlayerSave> registrar("PlayerSave");
}

}  // namespace vexa
