/*
 * Registers the text names of the agent stats through one static object, whose constructor does
 * all the work at program start.
 */
#include "game/core/types/AgentStatsType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Each row states its value through the enumerator, so reordering rows changes no number, while
// pairing a string with the wrong enumerator still compiles and would silently swap two stats in
// authored data. CritChance (3) and CritPower (8) are separate stats and easily confused. A new
// stat needs a row here as well as its enumerator, as the strings are not derived from the enum.
const engine::EnumRegistrar<AgentStatsType> registrar("AgentStatsType", {{"Health", AgentStatsType::Health},
                                                                         {"Damage", AgentStatsType::Damage},
                                                                         {"Speed", AgentStatsType::Speed},
                                                                         {"CritChance", AgentStatsType::CritChance},
                                                                         {"Resistance", AgentStatsType::Resistance},
                                                                         {"Lifesteal", AgentStatsType::Lifesteal},
                                                                         {"Regeneration", AgentStatsType::Regeneration},
                                                                         {"Evasion", AgentStatsType::Evasion},
                                                                         {"CritPower", AgentStatsType::CritPower},
                                                                         {"Vitality", AgentStatsType::Vitality},
                                                                         {"Ferocity", AgentStatsType::Ferocity},
                                                                         {"Agility", AgentStatsType::Agility}});

}  // namespace
}  // namespace vexa
