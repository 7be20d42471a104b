#include "game/ui/shop/UIShopPacksItem.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/ui/shop/UIShopPackItem.h"

namespace vexa {

void UIShopPacksItem::Init(UIShopPanel& shopPanel) {
    const std::optional<Remote::PackList>& packs = Packs();
    const std::vector<UIShopPackItem*> items = PackItems();
    for (size_t i = 0; i < items.size(); ++i) {
        UIShopPackItem* item = items[i];
        if (item == nullptr) continue;
        // A downloaded list may be shorter than the authored row: its surplus packs have nothing to sell.
        const bool sold = packs.has_value() && i < packs->size() && (*packs)[i].size() >= 2;
        item->sceneObject().SetActive(sold);
        if (sold) item->Init((*packs)[i][0], (*packs)[i][1], shopPanel);
    }
}

void UIShopPacksItem::Reflect(engine::TypeBuilder<UIShopPacksItem>& t) {
    t.Base<UIShopBaseItem>();
}

namespace {
const engine::TypeRegistrar<UIShopPacksItem> registrar("UIShopPacksItem");
}

}  // namespace vexa
