/*
 * Ties the five player stats to their text names in the engine's enum reflection.
 */
#include "game/core/types/PlayerStat.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// A stat added to the header needs a pair here as well; the enum alone gives the registrar
// nothing.
const engine::EnumRegistrar<PlayerStat> registrar("PlayerStat", {{"Evolution", PlayerStat::Evolution},
                                                                 {"BreakPower", PlayerStat::BreakPower},
                                                                 {"GearPower", PlayerStat::GearPower},
                                                                 {"SquadPower", PlayerStat::SquadPower},
                                                                 {"AiPower", PlayerStat::AiPower}});

}  // namespace
}  // namespace vexa
