/*
 * Lists the mask in UiNodeRegistry while it is enabled, and registers its type with no reflected
 * properties.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/UiNodeRegistry.h"

namespace engine {

void RectMask2D::OnEnable() {
    UiNodeRegistry::Add(*this);
}

void RectMask2D::OnDisable() {
    UiNodeRegistry::Remove(*this);
}

void RectMask2D::Reflect(TypeBuilder<RectMask2D>&) {}

namespace {
const TypeRegistrar<RectMask2D> registrar("RectMask2D");
}

}  // namespace engine
