/*
 * Turns the break attack on breakables the player cannot damage yet, answering with a hit of 0
 * damage, a haptic pulse and a clip. A landed hit clears _canAttack, which makes the action
 * unavailable until the movement controller reports that the player started moving.
 */
#include "game/actors/player/PlayerCantBreakAction.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/device/HapticFeedback.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/actors/targets/AttackInfo.h"

namespace vexa {

void PlayerCantBreakAction::Init(vexa::Player& player) {
    PlayerBreakAction::Init(player);
    // Dropped before the new player is looked at, so a repeated Init keeps no callback from the
    // old one, even if the new player has no movement controller.
    _startedMoving.Reset();
    if (PlayerMovementController* movement = player.MovementController())
        _startedMoving = movement->StartedMoving.Subscribe([this] { _canAttack = true; });
}

bool PlayerCantBreakAction::IsAvailable() {
    return _canAttack && PlayerBreakAction::IsAvailable();
}

bool PlayerCantBreakAction::IsTargetViable(const ITargetable& targetable) const {
    const auto* breakable = dynamic_cast<const BreakableObject*>(&targetable);
    // The last test is the reverse of the parent's, so a breakable is not viable for both actions
    // at once.
    return breakable != nullptr && breakable->IsAlive() && breakable->IsActive() && !breakable->CanBeDamaged();
}

void PlayerCantBreakAction::OrderTargets() {
    PlayerBreakAction::OrderTargets();
    // Cut only after sorting, so the one target left is the best ranked.
    if (_targets.size() > 1) _targets.resize(1);
}

void PlayerCantBreakAction::OnAttackAnimationCompleted() {
    for (vexa::Target* target : Targets()) {
        if (!CanAttackTarget(target)) continue;
        target->TakeDamage(AttackInfo(0, Transform(), 1.0f));
        HapticFeedback::Emit(2);
        if (vexa::Player* player = Player()) player->EnqueueAnimation(_cantBreakAnim.Get());
        // Set only after a hit: if the target can no longer be attacked, the action stays open for
        // another try.
        _canAttack = false;
    }
}

void PlayerCantBreakAction::OnDestroy() {
    // The subscribed callback captures this object, so it must not outlive it.
    _startedMoving.Reset();
}

void PlayerCantBreakAction::Reflect(engine::TypeBuilder<PlayerCantBreakAction>& t) {
    t.Base<PlayerBreakAction>().Field("_cantBreakAnim", &PlayerCantBreakAction::_cantBreakAnim);
}

namespace {
const engine::TypeRegistrar<PlayerCantBreakAction> registrar("PlayerCantBreakAction");
}

}  // namespace vexa
