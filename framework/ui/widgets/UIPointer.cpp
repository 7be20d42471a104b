/*
 * Drives the look of one pointer through two references, and each call does nothing while its
 * reference is empty.
 */
#include "framework/ui/widgets/UIPointer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIPointer::UpdateIcon(engine::Sprite* sprite) {
    engine::Image* image = icon.Get();
    if (image == nullptr) return;
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(sprite);
}

void UIPointer::UpdateAlphaLerped(float targetAlpha) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    // The cap stops a frame longer than a sixth of a second overshooting. At 1/60 s the share is
    // 0.1, so alpha goes 0, 0.1, 0.19 towards 1.
    const float share = std::clamp(engine::Time::deltaTime() * 6.0f, 0.0f, 1.0f);
    group->SetAlpha(group->alpha() + (targetAlpha - group->alpha()) * share);
}

void UIPointer::Reflect(engine::TypeBuilder<UIPointer>& t) {
    t.Field("canvasGroup", &UIPointer::canvasGroup).Field("icon", &UIPointer::icon);
}

namespace {
const engine::TypeRegistrar<UIPointer> registrar("UIPointer");
}

}  // namespace vexa
