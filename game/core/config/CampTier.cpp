/*
 * Ties each tier's name to its enumerator for lookups through reflection. The stored number trails
 * the label by one: "Tier1" is 0 and "Tier6" is 5, while "Undefined" is -1, outside the 0-based
 * range.
 */
#include "game/core/config/CampTier.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

const engine::EnumRegistrar<CampTier> registrar("CampTier", {{"Undefined", CampTier::Undefined},
                                                             {"Tier1", CampTier::Tier1},
                                                             {"Tier2", CampTier::Tier2},
                                                             {"Tier3", CampTier::Tier3},
                                                             {"Tier4", CampTier::Tier4},
                                                             {"Tier5", CampTier::Tier5},
                                                             {"Tier6", CampTier::Tier6}});

}  // namespace
}  // namespace vexa
