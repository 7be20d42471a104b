/*
 * Registers the text names of the cut-scenes, with Unset (0) for none chosen.
 */
#include "game/core/types/CinematicType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The values jump from FarmGateOpen (5) to SecondEggReturn (100) and FarmEnd (200), so they can't
// serve as positions in this list, where those two stand at 6 and 7 counting from zero. Closing
// the gaps would break stored records.
const engine::EnumRegistrar<CinematicType> registrar("CinematicType",
                                                     {{"Unset", CinematicType::Unset},
                                                      {"CrocodileIntro", CinematicType::CrocodileIntro},
                                                      {"FirstEggReturn", CinematicType::FirstEggReturn},
                                                      {"BridgeDestruction", CinematicType::BridgeDestruction},
                                                      {"HatchOpen", CinematicType::HatchOpen},
                                                      {"FarmGateOpen", CinematicType::FarmGateOpen},
                                                      {"SecondEggReturn", CinematicType::SecondEggReturn},
                                                      {"FarmEnd", CinematicType::FarmEnd}});

}  // namespace
}  // namespace vexa
