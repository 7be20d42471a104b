/*
 * Registers the text names of the achievement counters.
 */
#include "game/core/types/AchievementType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The save record is keyed by name, so changing a string here would orphan the counts stored under
// it.
const engine::EnumRegistrar<AchievementType> registrar("AchievementType",
                                                       {{"Ghouls", AchievementType::Ghouls},
                                                        {"BreakObjects", AchievementType::BreakObjects}});

}  // namespace
}  // namespace vexa
