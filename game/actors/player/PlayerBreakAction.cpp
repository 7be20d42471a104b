/*
 * Fits the shared attack action to breakables by supplying the target filter, arc, damage and
 * order, and puts two events around the base class's clip. OnBreakAction is raised before the clip
 * starts, AfterBreakAction at its completion and on every Cancel, so listeners must accept the
 * second without a preceding first.
 */
#include "game/actors/player/PlayerBreakAction.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"

namespace vexa {

bool PlayerBreakAction::IsTargetCorrectType(const ITargetable& targetable) const {
    return dynamic_cast<const BreakableObject*>(&targetable) != nullptr;
}

float PlayerBreakAction::AttackArcHalfSize() const {
    return static_cast<float>(Remote::BreakableHitArcHalfSize());
}

bool PlayerBreakAction::IsTargetViable(const ITargetable& targetable) const {
    const auto* breakable = dynamic_cast<const BreakableObject*>(&targetable);
    return breakable != nullptr && breakable->IsAlive() && breakable->IsActive() && breakable->CanBeDamaged();
}

int PlayerBreakAction::GetBaseDamage() const {
    // Asked anew on each call, so a changed break-power level counts from the next damage
    // calculation.
    return Remote::GetDamageToBreakableForLevel(Player::BreakPowerIndex());
}

float PlayerBreakAction::GetDamageMultiplier() const {
    return AbstractPlayerAttackAction::GetDamageMultiplier() * static_cast<float>(Remote::BreakPowerUpValue());
}

void PlayerBreakAction::PlayAttackAnimation() {
    OnBreakAction.Raise();
    AbstractPlayerAttackAction::PlayAttackAnimation();
}

void PlayerBreakAction::OnAttackAnimationCompleted() {
    // Raised before the damage is dealt, so listeners run while this blow has not yet touched its
    // targets.
    AfterBreakAction.Raise();
    DamageTargets();
    ResetAttack();
}

void PlayerBreakAction::OrderTargets() {
    AbstractPlayerAttackAction::OrderTargets();
    // The sort is stable, so targets equal in priority and angle keep the base order. Priority 1
    // at 5 degrees, 2 at 40 and 2 at 10 become 2 at 10, 2 at 40, 1 at 5.
    std::stable_sort(_targets.begin(), _targets.end(),
                     [this](const engine::Ref<vexa::Target>& a, const engine::Ref<vexa::Target>& b) {
                         const vexa::Target* x = a.Get();
                         const vexa::Target* y = b.Get();
                         // Targets that are gone go last; two of them compare as equal, which
                         // keeps the ordering valid for the sort.
                         if (x == nullptr || y == nullptr) return x != nullptr;
                         if (x->TargetPriority() != y->TargetPriority())
                             return x->TargetPriority() > y->TargetPriority();
                         return GetAngleToPlayer(*x) < GetAngleToPlayer(*y);
                     });
}

void PlayerBreakAction::Cancel() {
    AbstractPlayerAttackAction::Cancel();
    ResetAttackTime();
    AfterBreakAction.Raise();
}

void PlayerBreakAction::Reflect(engine::TypeBuilder<PlayerBreakAction>& t) {
    t.Base<AbstractPlayerAttackAction>();
}

namespace {
const engine::TypeRegistrar<PlayerBreakAction> registrar("PlayerBreakAction");
}

}  // namespace vexa
