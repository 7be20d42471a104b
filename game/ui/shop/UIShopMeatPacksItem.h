// `UIShopMeatPacksItem`: the row of meat packs.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/shop/UIShopMeatItem.h"
#include "game/ui/shop/UIShopPacksItem.h"

namespace vexa {

// Supplies what sets the meat row apart from other pack rows: its items and its remote pack list.
class UIShopMeatPacksItem : public UIShopPacksItem {
public:
    // A new vector on each call; its pointers are borrowed and may be null.
    std::vector<UIShopPackItem*> PackItems() const override;
    // The optional can be empty, so check it before reading the list.
    const std::optional<Remote::PackList>& Packs() const override { return Remote::ShopMeatPacks(); }

    static void Reflect(engine::TypeBuilder<UIShopMeatPacksItem>& t);

private:
    std::vector<engine::Ref<UIShopMeatItem>> _shopMeatItems;
};

}  // namespace vexa
