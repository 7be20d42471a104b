#include "game/ui/popups/UIBoostActionTimePopup.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

void UIBoostActionTimePopup::Reflect(engine::TypeBuilder<UIBoostActionTimePopup>& t) {
    t.Base<Popup>();
}

namespace {
const engine::TypeRegistrar<UIBoostActionTimePopup> registrar("UIBoostActionTimePopup");
}

}  // namespace vexa
