/*
 * Registers the marker component by name; Reflect is empty because it has no fields.
 */
#include "framework/ui/UIFloatingText.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIFloatingText::Reflect(engine::TypeBuilder<UIFloatingText>&) {}

namespace {
const engine::TypeRegistrar<UIFloatingText> registrar("UIFloatingText");
}

}  // namespace vexa
