// `PlayerBreakAction`: the player smashing breakables it can damage (layer 13), the one most in front first, with
// the damage of its break-power level times the break multiplier. Moving away cancels it and clears its cool-down.
#pragma once

#include "game/actors/player/AbstractPlayerAttackAction.h"
#include "game/actors/player/PlayerActionPriorities.h"
#include "game/core/vfx/BreakActionEvents.h"

namespace vexa {

// `OnBreakAction` as a break clip starts, `AfterBreakAction` after it (at its finalize point or when cancelled).
class PlayerBreakAction : public AbstractPlayerAttackAction, public BreakActionEvents {
public:
    static constexpr int LayerMask = 1 << 13;

    int Priority() const override { return PlayerActionPriorities::Break; }
    bool CanBeInterruptedByHigherPriorityAction() const override { return true; }
    void Cancel() override;

    static void Reflect(engine::TypeBuilder<PlayerBreakAction>& t);

protected:
    bool IsTargetCorrectType(const ITargetable& targetable) const override;
    float AttackArcHalfSize() const override;
    int Layers() const override { return LayerMask; }
    // A breakable itself (not a marker), alive, active, and with its requirements met.
    bool IsTargetViable(const ITargetable& targetable) const override;
    // The remote damage of the player's break-power level.
    int GetBaseDamage() const override;
    // The attack's multiplier times the break multiplier.
    float GetDamageMultiplier() const override;
    void PlayAttackAnimation() override;
    void OnAttackAnimationCompleted() override;
    // The base order, then priority and the angle from the player's facing.
    void OrderTargets() override;
};

}  // namespace vexa
