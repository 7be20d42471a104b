// An encounter requirement of a player stat at a level at least.
#pragma once

#include "game/core/types/PlayerStat.h"
#include "game/progression/raids/EncounterRequirement.h"

namespace vexa {

class PlayerStatRequirement : public EncounterRequirement {
public:
    PlayerStatRequirement() = default;
    PlayerStatRequirement(PlayerStat stat, int level) : _statType(stat), _requirement(level) {}

    std::string GetRequirementLabel() const override;
    // "LVL n".
    std::string GetRequirementLevel() const override;
    SpriteRef GetRequirementIcon() const override;
    bool IsRequirementMet() const override;
    // The stat's device building (the squad's blinking visit waits for the squad's own camera helper).
    void RevealTarget() const override;

    static void Reflect(engine::TypeBuilder<PlayerStatRequirement>& t);

private:
    PlayerStat _statType = PlayerStat::Evolution;
    int _requirement = 0;
    bool _showMinions = false;
};

}  // namespace vexa
