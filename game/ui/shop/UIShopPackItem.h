// `UIShopPackItem`: one pack of a currency for gems, with its amount, its price and the buy button that opens the
// shop's confirm pop-up. Its kinds differ only in the currency they sell.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class UIShopPanel;

class UIShopPackItem : public engine::Component {
public:
    virtual CurrencyType Currency() const = 0;

    void Init(int price, int amount, UIShopPanel& shopPanel);
    // Too few gems opens nothing.
    void OnBuy();

    int price() const { return _price; }
    int amount() const { return _amount; }
    std::string amountText() const;
    std::string priceText() const;

    static void Reflect(engine::TypeBuilder<UIShopPackItem>& t);

private:
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::RectTransform> _claimPosition;
    engine::Ref<engine::RectTransform> _layoutGroup;
    int _price = 0;
    int _amount = 0;
    engine::Ref<UIShopPanel> _shopPanel;
};

}  // namespace vexa
