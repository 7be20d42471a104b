/*
 * Shows one currency with its icon, amount and backing, then keeps the amount current by listening
 * to the wallet's change event. Setup stores the type and amount that the event handler later
 * compares and adds to, and it subscribes last, once both are in place. Disabling or destroying
 * the cell ends the subscription, and only another Setup starts it again.
 */
#include "game/ui/hunt/UIHuntLootCell.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/config/SpriteRefs.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"

namespace vexa {

void UIHuntLootCell::Setup(CurrencyType type, int amount, bool isBoosted) {
    const GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // Without the resources or the loot database the icon is left as it was, while the amount and
    // backing are still filled in.
    if (engine::Image* icon = _icon.Get(); icon != nullptr && loot != nullptr)
        icon->SetSprite(SpriteRefs::Resolve(loot->GetResourceIcon(type)));
    _currencyType = type;
    _amount = amount;
    if (engine::Text* label = _amountLabel.Get()) label->SetText(std::to_string(amount));
    if (engine::SceneObject* boosted = _boostedElement.Get()) boosted->SetActive(isBoosted);
    if (engine::Image* bg = _bg.Get()) {
        // A backing sprite that resolves to null leaves the present one in place; the colour below
        // applies either way.
        if (engine::Sprite* sprite = SpriteRefs::Resolve(isBoosted ? _boostedBgSprite : _basicBgSprite))
            bg->SetSprite(sprite);
        bg->SetColor(isBoosted ? _boostedBgColor : _basicBgColor);
    }
    // Removing before adding keeps one subscription when Setup runs again on a live cell. With
    // two, a pickup of 5 on an amount of 10 would show 20 instead of 15.
    Currencies::CurrencyModified.Remove(this, &UIHuntLootCell::OnCurrencyModified);
    Currencies::CurrencyModified.Add(this, &UIHuntLootCell::OnCurrencyModified);
}

void UIHuntLootCell::OnCurrencyModified(CurrencyType type, int delta) {
    if (type != _currencyType) return;
    // The amount is Setup's figure plus the changes since, not the wallet's balance: 12 followed
    // by a delta of -3 shows 9.
    _amount += delta;
    if (engine::Text* label = _amountLabel.Get()) label->SetText(std::to_string(_amount));
}

void UIHuntLootCell::OnDisable() {
    Currencies::CurrencyModified.Remove(this, &UIHuntLootCell::OnCurrencyModified);
}

void UIHuntLootCell::OnDestroy() {
    Currencies::CurrencyModified.Remove(this, &UIHuntLootCell::OnCurrencyModified);
}

void UIHuntLootCell::Reflect(engine::TypeBuilder<UIHuntLootCell>& t) {
    t.Field("_icon", &UIHuntLootCell::_icon)
        .Field("_amountLabel", &UIHuntLootCell::_amountLabel)
        .Field("_boostedElement", &UIHuntLootCell::_boostedElement)
        .Field("_bg", &UIHuntLootCell::_bg)
        .Field("_basicBgColor", &UIHuntLootCell::_basicBgColor)
        .Field("_basicBgSprite", &UIHuntLootCell::_basicBgSprite)
        .Field("_boostedBgColor", &UIHuntLootCell::_boostedBgColor)
        .Field("_boostedBgSprite", &UIHuntLootCell::_boostedBgSprite);
}

namespace {
const engine::TypeRegistrar<UIHuntLootCell> registrar("UIHuntLootCell");
}

}  // namespace vexa
