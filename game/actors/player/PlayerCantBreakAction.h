// `PlayerCantBreakAction`: after each stop, one feedback hit (no damage) on the nearest breakable the player cannot
// damage yet, with a strong pulse and the can't-break clip; then nothing until the player moves again.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/actors/player/PlayerBreakAction.h"

namespace vexa {

class Animation;

class PlayerCantBreakAction : public PlayerBreakAction {
public:
    int Priority() const override { return PlayerActionPriorities::HitNonBreakable; }
    void Init(vexa::Player& player) override;
    bool IsAvailable() override;
    bool CanAttack() const { return _canAttack; }

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PlayerCantBreakAction>& t);

protected:
    // A breakable, alive and active, whose requirements are not met.
    bool IsTargetViable(const ITargetable& targetable) const override;
    // The break order, cut to its first target.
    void OrderTargets() override;
    void OnAttackAnimationCompleted() override;

private:
    engine::Ref<Animation> _cantBreakAnim;
    bool _canAttack = true;
    engine::Subscription _startedMoving;
};

}  // namespace vexa
