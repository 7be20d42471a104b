#include "game/actors/vfx/VignetteControllerTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/vfx/VignetteController.h"

namespace vexa {

namespace {

bool IsPlayer(const engine::Collider& other) {
    return other.GetComponent<Player>() != nullptr;
}

}  // namespace

void VignetteControllerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    _playerInTrigger = true;
    if (VignetteController* controller = VignetteController::Instance()) controller->AddVignetteRequest(_vignetteType);
}

void VignetteControllerTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    _playerInTrigger = false;
    if (VignetteController* controller = VignetteController::Instance())
        controller->RemoveVignetteRequest(_vignetteType);
}

void VignetteControllerTrigger::OnDisable() {
    // No exit comes for a disabled trigger: its request goes now, and so does the flag. Enabled again around the
    // player, the trigger gets a new enter; a flag left set would take a second request away (another trigger's)
    // at the next disable after the player had left meanwhile.
    if (!_playerInTrigger) return;
    _playerInTrigger = false;
    if (VignetteController* controller = VignetteController::Instance())
        controller->RemoveVignetteRequest(_vignetteType);
}

void VignetteControllerTrigger::Reflect(engine::TypeBuilder<VignetteControllerTrigger>& t) {
    t.Field("_vignetteType", &VignetteControllerTrigger::_vignetteType);
}

namespace {
const engine::TypeRegistrar<VignetteControllerTrigger> registrar("VignetteControllerTrigger");
}

}  // namespace vexa
