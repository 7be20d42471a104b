/*
 * Registers the name of the single boost with the engine's enum reflection.
 */
#include "game/core/types/PowerUpType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

const engine::EnumRegistrar<PowerUpType> registrar("PowerUpType", {{"BreakPowerUp", PowerUpType::BreakPowerUp}});

}  // namespace
}  // namespace vexa
