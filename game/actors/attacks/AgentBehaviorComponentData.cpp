/*
 * Registers the settings base with the reflection system; its Reflect is empty because the type
 * has no fields.
 */
#include "game/actors/attacks/AgentBehaviorComponentData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AgentBehaviorComponentData::Reflect(engine::TypeBuilder<AgentBehaviorComponentData>&) {}

namespace {
const engine::TypeRegistrar<AgentBehaviorComponentData> registrar("AgentBehaviorComponentData");
}

}  // namespace vexa
