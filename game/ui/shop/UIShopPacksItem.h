// `UIShopPacksItem`: a row of packs of one currency; its i-th pack sells the i-th [price, amount] pair of the
// currency's remote pack list. Packs the list has no pair for are hidden.
#pragma once

#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/remote/Remote.h"
#include "game/ui/shop/UIShopBaseItem.h"

namespace vexa {

class UIShopPackItem;

class UIShopPacksItem : public UIShopBaseItem {
public:
    void Init(UIShopPanel& shopPanel) override;

    virtual std::vector<UIShopPackItem*> PackItems() const = 0;
    virtual const std::optional<Remote::PackList>& Packs() const = 0;

    static void Reflect(engine::TypeBuilder<UIShopPacksItem>& t);
};

}  // namespace vexa
