#include "framework/anim/ISwapper.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ISwapper::Reflect(engine::TypeBuilder<ISwapper>&) {}

namespace {
// Registered so that handlers can hold authored swappers of any kind ({"$type": "ImageSwapper", ...}).
const engine::TypeRegistrar<ISwapper> registrar("ISwapper");
}  // namespace

}  // namespace vexa
