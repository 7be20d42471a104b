/*
 * Passes a tab's click on to the panel given in Init and switches between three looks. SetLocked
 * and SetActive share the lock flag: while it is set, the locked look stays and SetActive changes
 * nothing.
 */
#include "game/ui/info/UIInfoTabButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/ui/info/UIInfoPanel.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIInfoTabButton> registrar("UIInfoTabButton");

void Show(const engine::Ref<engine::SceneObject>& look, bool shown) {
    if (engine::SceneObject* object = look.Get()) object->SetActive(shown);
}

}  // namespace

void UIInfoTabButton::Init(UIInfoPanel* panel) {
    _panel = engine::Ref<UIInfoPanel>(panel);
}

void UIInfoTabButton::OnClicked() {
    if (UIInfoPanel* panel = _panel.Get()) panel->SetState(_state);
}

void UIInfoTabButton::SetLocked(bool locked) {
    _isLocked = locked;
    Show(_lockedState, locked);
    // Unlocking ends on the inactive look, even for a tab that was active before, so a selected
    // tab needs SetActive(true) after this call.
    Show(_activeState, false);
    Show(_inactiveState, !locked);
}

void UIInfoTabButton::SetActive(bool active) {
    if (_isLocked) return;
    Show(_activeState, active);
    Show(_inactiveState, !active);
}

void UIInfoTabButton::Reflect(engine::TypeBuilder<UIInfoTabButton>& t) {
    t.Field("_state", &UIInfoTabButton::_state)
        .Field("_activeState", &UIInfoTabButton::_activeState)
        .Field("_inactiveState", &UIInfoTabButton::_inactiveState)
        .Field("_lockedState", &UIInfoTabButton::_lockedState)
        .Method("OnClicked", &UIInfoTabButton::OnClicked);
}

}  // namespace vexa
