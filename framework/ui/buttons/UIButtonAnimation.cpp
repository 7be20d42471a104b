#include "framework/ui/buttons/UIButtonAnimation.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIButtonAnimation::Reflect(engine::TypeBuilder<UIButtonAnimation>&) {}

namespace {
const engine::TypeRegistrar<UIButtonAnimation> registrar("UIButtonAnimation");
}

}  // namespace vexa
