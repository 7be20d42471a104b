// `UIShopConfirmPopup`: the shop's in-panel question before a pack is bought ("BUY 300 MEAT" for its gem price);
// buying takes the gems and gives the pack at once, and the pack flies to the shop's counter.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class UIShopPanel;

class UIShopConfirmPopup : public engine::Component {
public:
    static constexpr const char* kSource = "buy_resource_for_gems";

    void Show(UIShopPanel& shopPanel, CurrencyType type, int price, int amount);
    void OnBuyClicked();
    void OnCloseClicked() { Hide(); }
    void Hide();

    bool shown() const;
    CurrencyType currencyType() const { return _currencyType; }
    const SpriteRef& offerIcon() const { return _offerIcon; }
    std::string titleText() const;
    std::string descriptionText() const;
    std::string priceText() const;

    static void Reflect(engine::TypeBuilder<UIShopConfirmPopup>& t);

private:
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _offerDescriptionText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Image> _offerImage;
    engine::Ref<engine::RectTransform> _layoutGroup;
    engine::Ref<UIShopPanel> _shopPanel;
    CurrencyType _currencyType = CurrencyType::Meat;
    int _price = 0;
    int _amount = 0;
    SpriteRef _offerIcon;
};

}  // namespace vexa
