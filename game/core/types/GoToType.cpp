/*
 * Makes both `GoToType` values known by name to the engine's enum reflection.
 */
#include "game/core/types/GoToType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Content names these values, so the strings must match its spelling.
const engine::EnumRegistrar<GoToType> registrar("GoToType", {{"StayAtSpawn", GoToType::StayAtSpawn},
                                                             {"RandomAroundSpawn", GoToType::RandomAroundSpawn}});

}  // namespace
}  // namespace vexa
