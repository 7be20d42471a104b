/*
 * Registers the syncing pop-up by name and reflects only its base, as it adds no fields of its
 * own.
 */
#include "game/ui/popups/cloudsave/UICloudSyncingPopUp.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UICloudSyncingPopUp> registrar("UICloudSyncingPopUp");
}

void UICloudSyncingPopUp::Reflect(engine::TypeBuilder<UICloudSyncingPopUp>& t) {
    t.Base<Popup>();
}

}  // namespace vexa
