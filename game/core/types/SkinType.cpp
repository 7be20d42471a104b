/*
 * Registers the seven skins by name with the engine's enum reflection at static initialisation.
 */
#include "game/core/types/SkinType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// `Default` is 0, so a value-initialised `SkinType` is the evolution's own look; another
// enumerator must not take that number.
const engine::EnumRegistrar<SkinType> registrar("SkinType", {{"Default", SkinType::Default},
                                                             {"Toxic", SkinType::Toxic},
                                                             {"Robot", SkinType::Robot},
                                                             {"Lava", SkinType::Lava},
                                                             {"Hunter", SkinType::Hunter},
                                                             {"Gilmen", SkinType::Gilmen},
                                                             {"Aerial", SkinType::Aerial}});

}  // namespace
}  // namespace vexa
