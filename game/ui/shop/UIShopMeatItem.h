// `UIShopMeatItem`: a pack of meat for gems.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/shop/UIShopPackItem.h"

namespace vexa {

class UIShopMeatItem : public UIShopPackItem {
public:
    CurrencyType Currency() const override { return CurrencyType::Meat; }

    static void Reflect(engine::TypeBuilder<UIShopMeatItem>& t);
};

}  // namespace vexa
