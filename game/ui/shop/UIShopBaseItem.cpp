/*
 * Gives shop entries a default show and hide that switches the whole scene object, and registers
 * the content rectangle for reflection.
 */
#include "game/ui/shop/UIShopBaseItem.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIShopBaseItem::SetActive(bool active) {
    sceneObject().SetActive(active);
}

void UIShopBaseItem::Reflect(engine::TypeBuilder<UIShopBaseItem>& t) {
    t.Field("_content", &UIShopBaseItem::_content);
}

namespace {
const engine::TypeRegistrar<UIShopBaseItem> registrar("UIShopBaseItem");
}

}  // namespace vexa
