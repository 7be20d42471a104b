/*
 * Shows a popover at an offset from the volume when the player enters and hides it when the player
 * leaves, looking the popover up each time and doing nothing if there is none.
 */
#include "game/actors/world/ComingSoonPopoverTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/actors/world/WorldPopovers.h"
#include "game/core/ui/UIComingSoonPopover.h"

namespace vexa {

void ComingSoonPopoverTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    // The offset is added along the world axes, so rotating the volume does not move the bubble
    // around it.
    if (auto* popover = WorldPopover<UIComingSoonPopover>()) popover->Show(transform().position() + _uiWorldOffset);
}

void ComingSoonPopoverTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    if (auto* popover = WorldPopover<UIComingSoonPopover>()) popover->Hide();
}

void ComingSoonPopoverTrigger::Reflect(engine::TypeBuilder<ComingSoonPopoverTrigger>& t) {
    t.Field("_uiWorldOffset", &ComingSoonPopoverTrigger::_uiWorldOffset);
}

namespace {
const engine::TypeRegistrar<ComingSoonPopoverTrigger> registrar("ComingSoonPopoverTrigger");
}

}  // namespace vexa
