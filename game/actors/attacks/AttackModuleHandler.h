// `AttackModuleHandler`: how an attack module delivers one kind of attack (melee, projectiles, a spell, a laser):
// whether it takes an attack, what one commit does, and when the running attack must be cancelled.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/targets/AttackInfo.h"

namespace vexa {

class AIAgent;
class AttackData;
class AttackIndicator;
class Target;

class AttackModuleHandler {
public:
    virtual ~AttackModuleHandler() = default;

    virtual void OnAttackStarted();
    virtual void OnAttackEnded() {}
    virtual void HandleAttack() = 0;
    virtual bool CanStartAttack(const AttackData& data) const = 0;
    // Whether a commit now would land: by default the target still exists and is in range.
    virtual bool CanHandleAttack() const;
    virtual bool ShouldCancelAttack() const;
    virtual AttackIndicator* CreateAttackIndicator();

    void StartAttack(AIAgent& agent, Target* target, AttackData& data);
    void EndAttack() { OnAttackEnded(); }
    bool IsInRange() const;
    // Squared distance from the agent to the closest point of the target's collider.
    float GetDistanceToTargetSqr() const;
    // Within the attack's angle either side of the agent's look direction, on the ground plane.
    bool IsInView() const;

    // The hit one commit delivers: the agent's damage from its agent's transform at the attack's multiplier.
    AttackInfo MakeAttackInfo() const;
    int Damage() const { return damage; }
    AIAgent* Agent() const { return agent.Get(); }
    Target* CurrentTarget() const { return target.Get(); }
    AttackIndicator* Indicator() const { return attackIndicator.Get(); }

    static void Reflect(engine::TypeBuilder<AttackModuleHandler>& t);

protected:
    engine::Ref<AIAgent> agent;
    engine::Ref<AttackData> attackData;
    engine::Ref<Target> target;
    int damage = 0;
    engine::Ref<AttackIndicator> attackIndicator;
    float _attackRangeSqr = 0.0f;
};

}  // namespace vexa
