/*
 * Registers the meat pack for reflection; it adds no fields to those of its base, UIShopPackItem.
 */
#include "game/ui/shop/UIShopMeatItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIShopMeatItem::Reflect(engine::TypeBuilder<UIShopMeatItem>& t) {
    t.Base<UIShopPackItem>();
}

namespace {
const engine::TypeRegistrar<UIShopMeatItem> registrar("UIShopMeatItem");
}

}  // namespace vexa
