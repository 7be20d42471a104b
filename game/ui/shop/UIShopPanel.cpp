#include "game/ui/shop/UIShopPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIShopPanel::Reflect(engine::TypeBuilder<UIShopPanel>& t) {
    t.Base<Panel>();
}

namespace {
const engine::TypeRegistrar<UIShopPanel> registrar("UIShopPanel");
}

}  // namespace vexa
