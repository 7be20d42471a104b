// `PlayerStatsIconDatabase`: the player's stat icons per level (evolution, break power, gear power, the four AI
// powers) and one generic icon per stat.
#pragma once

#include <map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/PlayerStat.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PlayerStatsIconDatabase : public engine::DataAsset {
public:
    // Levels are 1-based and clamped into the list: level 0 and 1 give the first icon, a level past the end the
    // last; an empty list gives none.
    SpriteRef GetEvolutionIcon(int level) const;
    SpriteRef GetBreakPowerIcon(int level) const;
    SpriteRef GetGearPowerIcon(int level) const;
    // The AI power types show these: Green the mask, Purple the shield, Red the flamethrower, Yellow the thunder.
    SpriteRef GetAiMaskIcon(int level) const;
    SpriteRef GetAiFlamethrowerIcon(int level) const;
    SpriteRef GetAiShieldIcon(int level) const;
    SpriteRef GetAiThunderIcon(int level) const;
    SpriteRef GetGenericStatIcon(PlayerStat stat) const;

    static void Reflect(engine::TypeBuilder<PlayerStatsIconDatabase>& t);

private:
    std::vector<SpriteRef> _evolutionIcons;
    std::vector<SpriteRef> _breakPowerIcons;
    std::vector<SpriteRef> _gearPowerIcons;
    std::vector<SpriteRef> _aiThunderIcons;
    std::vector<SpriteRef> _aiMaskIcons;
    std::vector<SpriteRef> _aiFlamethrowerIcons;
    std::vector<SpriteRef> _aiShieldIcons;
    std::map<PlayerStat, SpriteRef> _genericStatIcons;
};

}  // namespace vexa
