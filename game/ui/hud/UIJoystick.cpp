/*
 * Draws the touch joystick from three static PlayerInput events. The start event makes the group
 * opaque and moves the background under the finger, each change moves the handle inside the
 * background, and the end event makes the group transparent. The handlers are attached only while
 * the component is enabled.
 */
#include "game/ui/hud/UIJoystick.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"
#include "game/actors/player/PlayerInput.h"

namespace vexa {

void UIJoystick::Awake() {
    engine::CanvasGroup* group = _group.Get();
    // Screen points are converted into this rectangle's space, so without a group the joystick
    // can't be placed.
    _root = group != nullptr ? engine::RectTransform::Of(group->sceneObject()) : nullptr;
    if (group != nullptr) group->SetAlpha(0.0f);
    // The background is as large as the input area, so the handle's travel on screen matches the
    // finger's range.
    if (engine::RectTransform* bg = _joystickBg.Get()) bg->SetSizeDelta(engine::Vector2(PlayerInput::InputAreaSize()));
}

void UIJoystick::OnEnable() {
    PlayerInput::OnInputStarted.Add(this, &UIJoystick::ShowJoystick);
    PlayerInput::OnInputChanged.Add(this, &UIJoystick::UpdateJoystick);
    PlayerInput::OnInputEnded.Add(this, &UIJoystick::HideJoystick);
}

void UIJoystick::OnDisable() {
    // The events are static and can outlive this component, so each Add in OnEnable needs its
    // Remove here.
    PlayerInput::OnInputStarted.Remove(this, &UIJoystick::ShowJoystick);
    PlayerInput::OnInputChanged.Remove(this, &UIJoystick::UpdateJoystick);
    PlayerInput::OnInputEnded.Remove(this, &UIJoystick::HideJoystick);
}

void UIJoystick::ShowJoystick(const engine::Finger& finger) {
    if (engine::CanvasGroup* group = _group.Get()) group->SetAlpha(1.0f);
    engine::RectTransform* bg = _joystickBg.Get();
    if (bg == nullptr || _root == nullptr) return;
    const UIManager* ui = CoreServices::TryUIManager();
    engine::Vector2 local(0.0f);
    // If the conversion fails, the background keeps its previous position.
    if (_root->ScreenPointToLocalPoint(finger.startScreenPosition, ui != nullptr ? ui->UICamera() : nullptr, local))
        bg->SetAnchoredPosition(local);
}

void UIJoystick::UpdateJoystick(engine::Vector2 input) {
    const engine::RectTransform* bg = _joystickBg.Get();
    engine::RectTransform* handle = _joystickHandle.Get();
    if (bg == nullptr || handle == nullptr) return;
    const engine::Rect area = bg->rect();
    // Full deflection is half the background's size: on a 200 by 200 background, input (0.5, -1)
    // puts the handle at (50, -100).
    handle->SetAnchoredPosition(engine::Vector2(input.x * 0.5f * area.width, input.y * 0.5f * area.height));
}

void UIJoystick::HideJoystick() {
    if (engine::CanvasGroup* group = _group.Get()) group->SetAlpha(0.0f);
}

void UIJoystick::Reflect(engine::TypeBuilder<UIJoystick>& t) {
    t.Field("_group", &UIJoystick::_group)
        .Field("_joystickBg", &UIJoystick::_joystickBg)
        .Field("_joystickHandle", &UIJoystick::_joystickHandle);
}

namespace {
const engine::TypeRegistrar<UIJoystick> registrar("UIJoystick");
}

}  // namespace vexa
