/*
 * Registers the text names of the AI powers.
 */
#include "game/core/types/AiPowerType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The player save keys its levels by number, so the strings here can't protect it: renumbering an
// enumerator would hand one power's level to another.
const engine::EnumRegistrar<AiPowerType> registrar("AiPowerType", {{"Green", AiPowerType::Green},
                                                                   {"Purple", AiPowerType::Purple},
                                                                   {"Red", AiPowerType::Red},
                                                                   {"Yellow", AiPowerType::Yellow}});

}  // namespace
}  // namespace vexa
