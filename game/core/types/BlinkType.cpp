/*
 * Registers the text names of the blink presets.
 */
#include "game/core/types/BlinkType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Default is a preset of its own with the value 0, so a zero-initialised BlinkType selects it and
// does not mean that no preset is set.
const engine::EnumRegistrar<BlinkType> registrar("BlinkType", {{"Default", BlinkType::Default},
                                                               {"Damage", BlinkType::Damage},
                                                               {"ZeroDamage", BlinkType::ZeroDamage},
                                                               {"Loop", BlinkType::Loop},
                                                               {"TrapLoop", BlinkType::TrapLoop}});

}  // namespace
}  // namespace vexa
