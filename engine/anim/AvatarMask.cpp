/*
 * Reflects the mask's list of parts and registers the type during static initialization.
 */
#include "engine/anim/AvatarMask.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void AvatarMask::Reflect(TypeBuilder<AvatarMask>& t) {
    t.Field("parts", &AvatarMask::parts);
}

namespace {
const TypeRegistrar<AvatarMask> registrar("AvatarMask");
}

}  // namespace engine
