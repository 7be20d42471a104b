/*
 * Registers the mutagen pack for reflection; what it exposes comes from UIShopPackItem, with no
 * fields of its own.
 */
#include "game/ui/shop/UIShopMutagenItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIShopMutagenItem::Reflect(engine::TypeBuilder<UIShopMutagenItem>& t) {
    t.Base<UIShopPackItem>();
}

namespace {
const engine::TypeRegistrar<UIShopMutagenItem> registrar("UIShopMutagenItem");
}

}  // namespace vexa
