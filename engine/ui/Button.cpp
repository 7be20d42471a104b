/*
 * Sends pointer clicks and clicks from code through one gate, so both obey the same active and
 * interactable checks.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClickCalls_.Invoke();
    onClick.Raise();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Base<Selectable>();
    // Reflected `onClick` is the authored list, not the public event of that name.
    t.Field("onClick", &Button::onClickCalls_);
}

namespace {
const TypeRegistrar<Button> registrar("Button");
}

}  // namespace engine
