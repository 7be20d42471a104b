/*
 * Registers the reward base for reflection; it has no fields of its own.
 */
#include "game/progression/raids/EncounterReward.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void EncounterReward::Reflect(engine::TypeBuilder<EncounterReward>&) {}

namespace {
const engine::TypeRegistrar<EncounterReward> registrar("EncounterReward");
}

}  // namespace vexa
