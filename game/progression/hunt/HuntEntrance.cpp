/*
 * Turns the player's presence in the trigger into showing or hiding the hunt's popover on
 * whichever screens the HuntManager currently holds, and keeps itself listed in the world registry
 * from Awake to OnDestroy.
 */
#include "game/progression/hunt/HuntEntrance.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/progression/hunt/IHuntScreens.h"

namespace vexa {

void HuntEntrance::Awake() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<IHuntEntrance>(this);
}

void HuntEntrance::OnDestroy() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<IHuntEntrance>(this);
}

void HuntEntrance::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    // Set even when no screens are installed, because the flag records where the player is and not
    // whether a popover was shown.
    _playerInside = true;
    if (IHuntScreens* screens = HuntManager::Screens()) screens->ShowEntrancePopover(_huntType, transform().position());
}

void HuntEntrance::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    _playerInside = false;
    if (IHuntScreens* screens = HuntManager::Screens()) screens->HideEntrancePopover();
}

// A disabled trigger reports no exit: the offer must not stay open over a base the player has left.
void HuntEntrance::OnDisable() {
    // Without the player inside, the popover is left alone, since it may be showing another
    // entrance's offer.
    if (!_playerInside) return;
    _playerInside = false;
    if (IHuntScreens* screens = HuntManager::Screens()) screens->HideEntrancePopover();
}

void HuntEntrance::Reflect(engine::TypeBuilder<HuntEntrance>& t) {
    t.Field("_huntType", &HuntEntrance::_huntType);
}

namespace {
const engine::TypeRegistrar<HuntEntrance> registrar("HuntEntrance");
}

}  // namespace vexa
