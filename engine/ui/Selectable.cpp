/*
 * Keeps two pointer flags and derives the selection state from them on each request, so nothing
 * has to be refreshed when a canvas group above changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectiveInteractable(transform());
}

// The order of the tests is the priority: a control both pressed and hovered reports Pressed, and
// a non-interactable one reports Disabled whatever the pointer does.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}

// Both flags are cleared so that a control disabled in mid-press does not come back still pressed
// or highlighted.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
}

Camera* Selectable::EventCamera() const {
    return Canvas::EventCameraOf(transform());
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::targetGraphic_);
}

namespace {
const TypeRegistrar<Selectable> registrar("Selectable");
}

}  // namespace engine
