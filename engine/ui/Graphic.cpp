/*
 * Keeps a graphic in the node registry while it is enabled, and asks for a new layout both when it
 * joins and when it leaves. The rect and the canvas are looked up from the transform on each call,
 * not stored here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNodeRegistry.h"

namespace engine {

float Graphic::renderedAlpha() const {
    // The factors multiply, so a colour alpha of 0.8, a fade of 0.5 and a group alpha of 0.5 give
    // 0.2.
    return color_.a * crossFadeAlpha_ * CanvasGroup::EffectiveAlpha(transform());
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(transform());
}

Rect Graphic::localRect() const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->rect() : Rect{};
}

void Graphic::OnEnable() {
    UiNodeRegistry::Add(*this);
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    UiNodeRegistry::Remove(*this);
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    // A node without a RectTransform has no layout to rebuild, so no mark is made.
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

namespace {
const TypeRegistrar<Graphic> registrar("Graphic");
}

}  // namespace engine
