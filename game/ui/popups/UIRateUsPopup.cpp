#include "game/ui/popups/UIRateUsPopup.h"

#include "engine/reflect/TypeRegistrar.h"
#include "publishing/Korvel.h"

namespace vexa {

void UIRateUsPopup::OnRate() {
    Korvel::ShowRatePopup();
    // The store's dialog is on top now; this one goes without its animation.
    Hide(false);
}

void UIRateUsPopup::Reflect(engine::TypeBuilder<UIRateUsPopup>& t) {
    t.Base<Popup>().Method("OnRate", &UIRateUsPopup::OnRate);
}

namespace {
const engine::TypeRegistrar<UIRateUsPopup> registrar("UIRateUsPopup");
}

}  // namespace vexa
