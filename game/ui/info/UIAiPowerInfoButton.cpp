/*
 * Drives one tab through three looks: locked, unselected and selected. Init sets the look from the
 * player's level in the tab's own power type and then selects the tab if its type is the displayed
 * one, while ToggleButton switches between the two unlocked looks. A click runs the stored
 * callback before the tab marks itself selected.
 */
#include "game/ui/info/UIAiPowerInfoButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIAiPowerInfoButton> registrar("UIAiPowerInfoButton");

void Show(const engine::Ref<engine::SceneObject>& look, bool shown) {
    if (engine::SceneObject* object = look.Get()) object->SetActive(shown);
}

}  // namespace

bool UIAiPowerInfoButton::Shown(const engine::Ref<engine::SceneObject>& look) {
    const engine::SceneObject* object = look.Get();
    return object != nullptr && object->activeSelf();
}

// Can be run again to refresh the tab: each call replaces the callback and resets the looks. Level
// 0 gives the locked look and a disabled button, level 1 or more the unselected look and an
// enabled one.
void UIAiPowerInfoButton::Init(std::function<void()> onClick, AiPowerType selectedType) {
    _onClick = std::move(onClick);
    const bool owned = Player::GetAiPowerLevelByType(_aiPowerType) > 0;
    Show(_lockedState, !owned);
    Show(_unselectedState, owned);
    Show(_selectedState, false);
    if (engine::Button* button = _button.Get()) button->SetInteractable(owned);
    // Must come last, since the lines above turn the selected look off.
    if (selectedType == _aiPowerType) ToggleButton(true);
}

void UIAiPowerInfoButton::ToggleButton(bool active) {
    // The selected tab is not interactable, so it cannot be picked again while its type is
    // displayed.
    if (engine::Button* button = _button.Get()) button->SetInteractable(!active);
    Show(_unselectedState, !active);
    Show(_selectedState, active);
}

void UIAiPowerInfoButton::OnClick() {
    if (_onClick) _onClick();
    ToggleButton(true);
    if (UIButtonAnimSound* sound = _animSound.Get()) sound->PlayClickUp();
}

bool UIAiPowerInfoButton::interactable() const {
    const engine::Button* button = _button.Get();
    return button != nullptr && button->interactable();
}

void UIAiPowerInfoButton::Reflect(engine::TypeBuilder<UIAiPowerInfoButton>& t) {
    t.Field("_button", &UIAiPowerInfoButton::_button)
        .Field("_selectedState", &UIAiPowerInfoButton::_selectedState)
        .Field("_unselectedState", &UIAiPowerInfoButton::_unselectedState)
        .Field("_lockedState", &UIAiPowerInfoButton::_lockedState)
        .Field("_animSound", &UIAiPowerInfoButton::_animSound)
        .Field("_aiPowerType", &UIAiPowerInfoButton::_aiPowerType)
        .Method("OnClick", &UIAiPowerInfoButton::OnClick);
}

}  // namespace vexa
