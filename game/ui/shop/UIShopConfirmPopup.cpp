/*
 * Asks about one offer at a time and carries out the purchase. Show stores the currency, price and
 * amount along with filling the texts, and OnBuyClicked works from those stored values, so the
 * charge matches the offer on display. Buying checks the gems, logs and applies both wallet
 * changes, starts the flight and closes the popup.
 */
#include "game/ui/shop/UIShopConfirmPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/config/ConfigLookup.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/TextFormat.h"
#include "game/ui/shop/UIShopCurrencyDisplay.h"
#include "game/ui/shop/UIShopNumberText.h"
#include "game/ui/shop/UIShopPanel.h"

namespace vexa {

namespace {
// A label that is not there reads as empty text.
std::string TextOf(const engine::Ref<engine::Text>& ref) {
    const engine::Text* text = ref.Get();
    return text != nullptr ? text->text() : std::string();
}
}  // namespace

void UIShopConfirmPopup::Show(UIShopPanel& shopPanel, CurrencyType type, int price, int amount) {
    _shopPanel = engine::Ref<UIShopPanel>(&shopPanel);
    _currencyType = type;
    _price = price;
    _amount = amount;
    const std::string name = TextFormat::ToUpperInvariant(ConfigLookup::EnumName(type));
    if (engine::Text* text = _titleText.Get()) text->SetText(name);
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // Kept for offerIcon(); a default SpriteRef stands in when the resources or the loot database
    // cannot be had.
    _offerIcon = loot != nullptr ? loot->GetResourceIcon(type) : SpriteRef();
    if (engine::Text* text = _offerDescriptionText.Get())
        text->SetText("BUY " + UIShopNumberText::Trimmed(amount) + " " + name);
    if (engine::Text* text = _priceText.Get()) text->SetText(UIShopNumberText::Trimmed(price));
    sceneObject().SetActive(true);
    // The new texts can differ in length from the last offer's, so the layout is recomputed at
    // once, after they are set and the popup is active.
    if (engine::RectTransform* layout = _layoutGroup.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

// Gems equal to the price are enough: at a price of 50, a wallet of 50 buys, while one of 49
// closes the popup and sends the panel to its gems.
void UIShopConfirmPopup::OnBuyClicked() {
    // The gems may have gone while the question stood open: a price the wallet cannot pay is never taken.
    if (Currencies::Get(CurrencyType::Gem) < _price) {
        Hide();
        if (UIShopPanel* panel = _shopPanel.Get()) panel->FocusOnGems();
        return;
    }
    // The change is logged and then applied, first for the price and then for the pack: 300 meat
    // for 50 gems logs and applies -50 gems, then +300 meat.
    AnalyticsEvents::LogHardCurrencyModified(-_price, kSource);
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Gem, -_price, kSource);
    Currencies::ModifyCurrency(CurrencyType::Gem, -_price, true);
    AnalyticsEvents::LogCurrencyModified(_currencyType, _amount, kSource);
    // The pack is credited before the flight starts, so the purchase does not wait for the icons
    // to land.
    Currencies::ModifyCurrency(_currencyType, _amount);
    const engine::Image* image = _offerImage.Get();
    // The flight starts at the offer's picture, or at the popup's own position without one.
    const engine::Vector3 from = image != nullptr ? image->transform().position() : transform().position();
    UIShopPanel* panel = _shopPanel.Get();
    // If the panel is gone the flight is given a null target; the wallet has its final amounts by
    // now either way.
    GameUtils::SpawnUICurrency(_currencyType, from,
                               panel != nullptr ? panel->GetCurrencyTarget(_currencyType) : nullptr, _amount, {}, true);
    Hide();
}

// Only switches the object off: the stored offer stays until the next Show, so currencyType() and
// the text getters still answer for the last one.
void UIShopConfirmPopup::Hide() {
    sceneObject().SetActive(false);
}

bool UIShopConfirmPopup::shown() const {
    return sceneObject().activeSelf();
}

std::string UIShopConfirmPopup::titleText() const {
    return TextOf(_titleText);
}

std::string UIShopConfirmPopup::descriptionText() const {
    return TextOf(_offerDescriptionText);
}

std::string UIShopConfirmPopup::priceText() const {
    return TextOf(_priceText);
}

void UIShopConfirmPopup::Reflect(engine::TypeBuilder<UIShopConfirmPopup>& t) {
    t.Field("_titleText", &UIShopConfirmPopup::_titleText)
        .Field("_offerDescriptionText", &UIShopConfirmPopup::_offerDescriptionText)
        .Field("_priceText", &UIShopConfirmPopup::_priceText)
        .Field("_offerImage", &UIShopConfirmPopup::_offerImage)
        .Field("_layoutGroup", &UIShopConfirmPopup::_layoutGroup)
        .Method("OnBuyClicked", &UIShopConfirmPopup::OnBuyClicked)
        .Method("OnCloseClicked", &UIShopConfirmPopup::OnCloseClicked);
}

namespace {
const engine::TypeRegistrar<UIShopConfirmPopup> registrar("UIShopConfirmPopup");
}

}  // namespace vexa
