#include "game/progression/hunt/HuntManager.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void HuntManager::Reflect(engine::TypeBuilder<HuntManager>&) {}

namespace {
const engine::TypeRegistrar<HuntManager> registrar("HuntManager");
}

}  // namespace vexa
