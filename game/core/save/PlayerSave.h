// `PlayerSave` (key "PLAYER_SAVE"): the player's stat levels. A new record is written as
// {"_aiPowerLevels":{},"_breakPower":1,"_evolution":1}; a text without "_breakPower" reads 0 there (an absent member
// takes its type default, not the constructor's 1), which stored data relies on.
#pragma once

#include "game/core/save/IntKey.h"
#include "game/core/types/AiPowerType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PlayerSave {
public:
    int BreakPower() const { return _breakPower; }
    int GearPower() const { return _gearPower; }
    int Evolution() const { return _evolution; }
    int SquadPower() const { return _squadPower; }
    void SetBreakPower(int level) { _breakPower = level; }
    void SetGearPower(int level) { _gearPower = level; }
    void SetEvolution(int level) { _evolution = level; }
    void SetSquadPower(int value) { _squadPower = value; }

    // The sum of every AI power level (AiLevel is the same sum as a property).
    int AiLevel() const { return GetTotalAiPowerLevel(); }
    int GetTotalAiPowerLevel() const;
    // 0 when the type has no level.
    int GetAiLevel(AiPowerType type) const;
    // Adds or replaces.
    void SetAiPower(AiPowerType type, int level);
    const IntKeyMap<AiPowerType, int>& AiPowerLevels() const { return _aiPowerLevels; }

    bool operator==(const PlayerSave&) const = default;
    static void Reflect(engine::TypeBuilder<PlayerSave>& t);

private:
    int _breakPower = 1;
    int _gearPower = 0;
    int _evolution = 1;
    int _squadPower = 0;
    IntKeyMap<AiPowerType, int> _aiPowerLevels;  // "map int": {"0": level, ...}
};

}  // namespace vexa
