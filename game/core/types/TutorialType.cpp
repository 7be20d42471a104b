/*
 * Registers the five onboarding steps by name with the engine's enum reflection.
 */
#include "game/core/types/TutorialType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The save record holds numbers, so these strings can't stand in for them: `Attack` is saved as 4,
// whatever its place in this list.
const engine::EnumRegistrar<TutorialType> registrar("TutorialType", {{"Movement", TutorialType::Movement},
                                                                     {"EggSpawn", TutorialType::EggSpawn},
                                                                     {"Upgrade", TutorialType::Upgrade},
                                                                     {"PlayerDisplay", TutorialType::PlayerDisplay},
                                                                     {"Attack", TutorialType::Attack}});

}  // namespace
}  // namespace vexa
