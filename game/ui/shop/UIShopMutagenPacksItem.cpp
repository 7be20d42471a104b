/*
 * Turns the row's typed mutagen references into the base-class pointers that pack rows share,
 * keeping their order.
 */
#include "game/ui/shop/UIShopMutagenPacksItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

std::vector<UIShopPackItem*> UIShopMutagenPacksItem::PackItems() const {
    std::vector<UIShopPackItem*> items;
    // Null references are passed on too: dropping one would shift every later pack to a lower
    // index.
    for (const auto& item : _mutagenItems)
        items.push_back(item.Get());
    return items;
}

void UIShopMutagenPacksItem::Reflect(engine::TypeBuilder<UIShopMutagenPacksItem>& t) {
    t.Base<UIShopPacksItem>().Field("_mutagenItems", &UIShopMutagenPacksItem::_mutagenItems);
}

namespace {
const engine::TypeRegistrar<UIShopMutagenPacksItem> registrar("UIShopMutagenPacksItem");
}

}  // namespace vexa
