/*
 * Hands out the row's meat packs as base-class pointers, in the order of the reflected list.
 */
#include "game/ui/shop/UIShopMeatPacksItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

std::vector<UIShopPackItem*> UIShopMeatPacksItem::PackItems() const {
    std::vector<UIShopPackItem*> items;
    // An unset reference goes in as null instead of being skipped, so indexes keep matching
    // `_shopMeatItems`.
    for (const auto& item : _shopMeatItems)
        items.push_back(item.Get());
    return items;
}

void UIShopMeatPacksItem::Reflect(engine::TypeBuilder<UIShopMeatPacksItem>& t) {
    t.Base<UIShopPacksItem>().Field("_shopMeatItems", &UIShopMeatPacksItem::_shopMeatItems);
}

namespace {
const engine::TypeRegistrar<UIShopMeatPacksItem> registrar("UIShopMeatPacksItem");
}

}  // namespace vexa
