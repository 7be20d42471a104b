// `AgentStatsType`: the stats of an agent's stat table (`AgentStats::Type`); kept here so configurations can key
// by it before the stat table exists, which then names it as its `Type`. Fixed because authored data relies on them.
#pragma once

namespace vexa {

enum class AgentStatsType : int {
    Health = 0,
    Damage = 1,
    Speed = 2,
    CritChance = 3,
    Resistance = 4,
    Lifesteal = 5,
    Regeneration = 6,
    Evasion = 7,
    CritPower = 8,
    Vitality = 9,
    Ferocity = 10,
    Agility = 11,
};

}  // namespace vexa
