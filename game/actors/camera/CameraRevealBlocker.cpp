/*
 * Forwards the touch blocker switch to the UI, doing nothing without a VexaUIManager.
 */
#include "game/actors/camera/CameraRevealBlocker.h"

#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"

namespace vexa {

void CameraRevealBlocker::Toggle(bool value) {
    if (auto* ui = dynamic_cast<VexaUIManager*>(The::TryUIManager())) ui->ToggleBlocker(value);
}

}  // namespace vexa
