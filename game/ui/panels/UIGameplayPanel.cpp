#include "game/ui/panels/UIGameplayPanel.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void UIGameplayPanel::Reflect(engine::TypeBuilder<UIGameplayPanel>& t) {
    t.Base<Panel>();
}

namespace {
const engine::TypeRegistrar<UIGameplayPanel> registrar("UIGameplayPanel");
}

}  // namespace vexa
