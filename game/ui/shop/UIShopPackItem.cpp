/*
 * Fills in one pack's labels and, on a buy click, either turns the player away or hands the
 * purchase to the shop panel. Init stores the numbers and the panel that OnBuy later needs, so a
 * click before Init does nothing. No gems are spent and no currency is granted here: OnBuy passes
 * the subclass's Currency() with the stored price and amount to the confirm pop-up.
 */
#include "game/ui/shop/UIShopPackItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/currencies/Currencies.h"
#include "game/ui/shop/UIShopNumberText.h"
#include "game/ui/shop/UIShopPanel.h"

namespace vexa {

void UIShopPackItem::Init(int price, int amount, UIShopPanel& shopPanel) {
    _price = price;
    _amount = amount;
    _shopPanel = engine::Ref<UIShopPanel>(&shopPanel);
    if (engine::Text* text = _amountText.Get()) text->SetText(UIShopNumberText::Trimmed(amount));
    if (engine::Text* text = _priceText.Get()) text->SetText(UIShopNumberText::Trimmed(price));
    // Runs after both labels are set, so the layout is computed from the new texts at once.
    if (engine::RectTransform* layout = _layoutGroup.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void UIShopPackItem::OnBuy() {
    UIShopPanel* panel = _shopPanel.Get();
    if (panel == nullptr) return;
    // Having exactly the price is enough: with a price of 30, a balance of 30 goes on to the
    // pop-up and 29 does not.
    if (Currencies::Get(CurrencyType::Gem) < _price) {
        panel->FocusOnGems();
        return;
    }
    panel->ShowConfirmPopup(Currency(), _price, _amount);
}

std::string UIShopPackItem::amountText() const {
    const engine::Text* text = _amountText.Get();
    return text != nullptr ? text->text() : std::string();
}

std::string UIShopPackItem::priceText() const {
    const engine::Text* text = _priceText.Get();
    return text != nullptr ? text->text() : std::string();
}

void UIShopPackItem::Reflect(engine::TypeBuilder<UIShopPackItem>& t) {
    t.Field("_amountText", &UIShopPackItem::_amountText)
        .Field("_priceText", &UIShopPackItem::_priceText)
        .Field("_claimPosition", &UIShopPackItem::_claimPosition)
        .Field("_layoutGroup", &UIShopPackItem::_layoutGroup)
        .Method("OnBuy", &UIShopPackItem::OnBuy);
}

namespace {
const engine::TypeRegistrar<UIShopPackItem> registrar("UIShopPackItem");
}

}  // namespace vexa
