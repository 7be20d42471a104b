/*
 * Picks stat icons from parallel lists, one list per levelled stat, plus a map for the generic
 * icons. The levelled getters all go through one helper, which turns the 1-based level into a list
 * index and clamps it, so they treat levels out of range alike. The generic lookup goes by stat
 * and involves no level.
 */
#include "game/core/config/PlayerStatsIconDatabase.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {
namespace {

// Takes the player's level as shown, not an index: with three icons, level 2 gives the second and
// level 9 the third. A caller that subtracted one first would get the icon before the right one.
SpriteRef AtLevel(const std::vector<SpriteRef>& icons, int level) {
    return Extensions::PickClamped(icons, ConfigLookup::LevelIndex(level));
}

}  // namespace

SpriteRef PlayerStatsIconDatabase::GetEvolutionIcon(int level) const {
    return AtLevel(_evolutionIcons, level);
}
SpriteRef PlayerStatsIconDatabase::GetBreakPowerIcon(int level) const {
    return AtLevel(_breakPowerIcons, level);
}
SpriteRef PlayerStatsIconDatabase::GetGearPowerIcon(int level) const {
    return AtLevel(_gearPowerIcons, level);
}
SpriteRef PlayerStatsIconDatabase::GetAiMaskIcon(int level) const {
    return AtLevel(_aiMaskIcons, level);
}
SpriteRef PlayerStatsIconDatabase::GetAiFlamethrowerIcon(int level) const {
    return AtLevel(_aiFlamethrowerIcons, level);
}
SpriteRef PlayerStatsIconDatabase::GetAiShieldIcon(int level) const {
    return AtLevel(_aiShieldIcons, level);
}
SpriteRef PlayerStatsIconDatabase::GetAiThunderIcon(int level) const {
    return AtLevel(_aiThunderIcons, level);
}

SpriteRef PlayerStatsIconDatabase::GetGenericStatIcon(PlayerStat stat) const {
    return ConfigLookup::Find(_genericStatIcons, stat);
}

void PlayerStatsIconDatabase::Reflect(engine::TypeBuilder<PlayerStatsIconDatabase>& t) {
    // The seven lists have the same type, so a name paired with the wrong member would still
    // compile and show another stat's icons.
    t.Field("_evolutionIcons", &PlayerStatsIconDatabase::_evolutionIcons)
        .Field("_breakPowerIcons", &PlayerStatsIconDatabase::_breakPowerIcons)
        .Field("_gearPowerIcons", &PlayerStatsIconDatabase::_gearPowerIcons)
        .Field("_aiThunderIcons", &PlayerStatsIconDatabase::_aiThunderIcons)
        .Field("_aiMaskIcons", &PlayerStatsIconDatabase::_aiMaskIcons)
        .Field("_aiFlamethrowerIcons", &PlayerStatsIconDatabase::_aiFlamethrowerIcons)
        .Field("_aiShieldIcons", &PlayerStatsIconDatabase::_aiShieldIcons)
        .Field("_genericStatIcons", &PlayerStatsIconDatabase::_genericStatIcons);
}

namespace {
const engine::TypeRegistrar<PlayerStatsIconDatabase> registrar("PlayerStatsIconDatabase");
}

}  // namespace vexa
