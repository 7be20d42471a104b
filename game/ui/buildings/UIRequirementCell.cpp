/*
 * Binds a cell to one action and one currency and redraws it when the wallet changes. Setup stores
 * the binding and calls Refresh, which asks virtual methods for the amount, text and colour.
 * Between OnEnable and OnDisable a subscription calls Refresh again for the cell's own currency. A
 * subclass that overrides those methods must have its own state ready before it calls the base
 * Setup.
 */
#include "game/ui/buildings/UIRequirementCell.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIRequirementCell> registrar("UIRequirementCell");
}

void UIRequirementCell::Setup(const SetupInfo& info) {
    action = info.action;
    currencyType = info.currencyType;
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // Without resources or a loot database the cell still works, with an empty icon reference.
    _iconName = loot != nullptr ? loot->GetResourceIcon(currencyType) : SpriteRef();
    Refresh();
}

void UIRequirementCell::Refresh() {
    SetLabel();
    if (engine::SceneObject* focus = _focusButton.Get()) {
        // The button needs both a shortage in the wallet and the remote switch.
        focus->SetActive(Currencies::Get(currencyType) < GetRequiredAmount() &&
                         Remote::ShowMagnifyingGlassOnDeviceResources());
    }
}

void UIRequirementCell::SetLabel() {
    if (engine::Text* text = _label.Get()) {
        text->SetText(GetRequirementLabel());
        text->SetColor(GetLabelColor());
    }
}

int UIRequirementCell::GetRequiredAmount() const {
    const BuildingAction* owner = action.Get();
    // Without an action nothing is required, so the label reads 0.
    return owner != nullptr ? owner->GetCurrencyRequirementByType(currencyType) : 0;
}

std::string UIRequirementCell::GetRequirementLabel() const {
    return std::to_string(GetRequiredAmount());
}

engine::Color UIRequirementCell::GetLabelColor() const {
    // Owning exactly the amount is enough: 50 against 50 is green.
    return Currencies::Get(currencyType) < GetRequiredAmount() ? redColor : greenColor;
}

void UIRequirementCell::OnClick() {
    CameraShortcuts::ShowClosestCurrencySource(currencyType);
}

void UIRequirementCell::OnClickFocus() {
    ShowSourceOrRefuse();
}

void UIRequirementCell::ShowSourceOrRefuse() {
    // The floating text appears only when no source could be shown, and is skipped when there is
    // no text manager.
    if (CameraShortcuts::ShowClosestCurrencySource(currencyType)) return;
    if (FloatingUITextManager* texts = The::TryFloatingUIText())
        texts->Spawn(kProgressFurtherText, transform().position(), kFloatingTextDistance, kFloatingTextDuration);
}

engine::Transform* UIRequirementCell::LabelTransform() const {
    const engine::Text* text = _label.Get();
    // Null without a label, so a caller needs its own fallback position.
    return text != nullptr ? &text->transform() : nullptr;
}

void UIRequirementCell::OnEnable() {
    _currencyModified = Currencies::CurrencyModified.Subscribe(
        [this](CurrencyType type, int delta) { OnCurrencyModified(type, delta); });
}

void UIRequirementCell::OnDisable() {
    // The handler captured this object by bare pointer, so the subscription must not outlast the
    // enabled period.
    _currencyModified.Reset();
}

void UIRequirementCell::OnCurrencyModified(CurrencyType type, int) {
    // A cell enabled before Setup already has a default currency but no action, and the second
    // test keeps it from redrawing for that currency.
    if (type == currencyType && action.Get() != nullptr) Refresh();
}

void UIRequirementCell::Reflect(engine::TypeBuilder<UIRequirementCell>& t) {
    t.Field("_label", &UIRequirementCell::_label)
        .Field("_icon", &UIRequirementCell::_icon)
        .Field("_focusButton", &UIRequirementCell::_focusButton)
        .Field("greenColor", &UIRequirementCell::greenColor)
        .Field("redColor", &UIRequirementCell::redColor)
        .Method("OnClick", &UIRequirementCell::OnClick)
        .Method("OnClickFocus", &UIRequirementCell::OnClickFocus);
}

}  // namespace vexa
