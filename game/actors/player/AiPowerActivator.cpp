#include "game/actors/player/AiPowerActivator.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AiPowerActivator::DeactivateAll() {}

void AiPowerActivator::Toggle(AiPowerType, bool) {}

void AiPowerActivator::Reflect(engine::TypeBuilder<AiPowerActivator>&) {}

namespace {
const engine::TypeRegistrar<AiPowerActivator> registrar("AiPowerActivator");
}

}  // namespace vexa
