/*
 * Shows one hunt's name and price and decides what a click does. Setup fills the labels and stores
 * the enter callback, while the two toggles set the lock and energy state from outside, as the
 * button reads neither the wallet nor the quests itself. A click then either raises a floating
 * text or runs the callback.
 */
#include "game/ui/hunts/UIHuntsPopupButton.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/anim/SwapperHandler.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/utils/Colors.h"

namespace vexa {

namespace {
constexpr float kFloatRise = 150.0f;
constexpr float kFloatDuration = 1.0f;
constexpr int kNormalLook = 0;
constexpr int kShortLook = 1;
}  // namespace

void UIHuntsPopupButton::Setup(const HuntInfo& huntInfo, std::function<void()> onClickEnter) {
    // The icon is only stored here and handed out by icon(); this class draws it nowhere.
    _iconSprite = huntInfo.icon;
    if (engine::Text* cost = _costLabel.Get()) cost->SetText(std::to_string(huntInfo.entryCost));
    if (engine::Text* name = _nameLabel.Get()) name->SetText(huntInfo.name);
    _clickEnterCallback = std::move(onClickEnter);
}

void UIHuntsPopupButton::ToggleUnlocked(bool value) {
    // The two objects are switched as opposites, so one call leaves either the locked or the
    // unlocked view showing.
    if (engine::SceneObject* locked = _locked.Get()) locked->SetActive(!value);
    if (engine::SceneObject* unlocked = _unlocked.Get()) unlocked->SetActive(value);
}

void UIHuntsPopupButton::ToggleEnoughEnergy(bool value) {
    // The result is kept for OnClickEnter, which judges by the last toggle and not by the current
    // energy. It starts false, so a button not yet toggled refuses to enter.
    _enoughEnergy = value;
    if (SwapperHandler* swapper = _buttonGraphicSwapper.Get()) swapper->Swap(value ? kNormalLook : kShortLook);
    if (engine::Text* cost = _costLabel.Get())
        cost->SetColor(value ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : Colors::redText);
}

void UIHuntsPopupButton::OnClickLocked() {
    Float(kLockedText);
}

void UIHuntsPopupButton::OnClickEnter() {
    if (!_enoughEnergy) {
        Float(kNotEnoughEnergyText);
        return;
    }
    // Calling an empty std::function throws, so a click before Setup, or after a Setup given no
    // callback, does nothing.
    if (_clickEnterCallback) _clickEnterCallback();
}

void UIHuntsPopupButton::Float(const char* text) const {
    // The text starts at the button's own position; with no text manager the refusal is silent.
    if (FloatingUITextManager* texts = The::TryFloatingUIText())
        texts->Spawn(text, transform().position(), kFloatRise, kFloatDuration);
}

void UIHuntsPopupButton::Reflect(engine::TypeBuilder<UIHuntsPopupButton>& t) {
    t.Field("_locked", &UIHuntsPopupButton::_locked)
        .Field("_unlocked", &UIHuntsPopupButton::_unlocked)
        .Field("_costLabel", &UIHuntsPopupButton::_costLabel)
        .Field("_nameLabel", &UIHuntsPopupButton::_nameLabel)
        .Field("_buttonGraphicSwapper", &UIHuntsPopupButton::_buttonGraphicSwapper);
    t.Method("OnClickLocked", &UIHuntsPopupButton::OnClickLocked)
        .Method("OnClickEnter", &UIHuntsPopupButton::OnClickEnter);
}

namespace {
const engine::TypeRegistrar<UIHuntsPopupButton> registrar("UIHuntsPopupButton");
}

}  // namespace vexa
