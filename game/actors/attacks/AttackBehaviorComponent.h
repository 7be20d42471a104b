// `AttackBehaviorComponent`: the agent part its behaviour tree asks for attacks: it hands out the next attack by the
// tree's attack index and writes the tree's engagement values (ranges, turn speed, spotting clip, attack module,
// damage).
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/attacks/AttackGetter.h"

namespace vexa {

class Animation;
class AttackData;

class AttackBehaviorComponent : public AgentComponent {
public:
    void Init(AIAgent& agent) override;
    // Rewrites "c_Damage": the agent's level may have changed.
    void UpdateComponent() override;
    // Null, reported once naming the agent, when there is no getter or it has nothing to give.
    AttackData* GetAttack(int attackIndex);

    AttackGetter* Getter() const { return _attackGetter.get(); }
    void SetAttackGetter(std::unique_ptr<AttackGetter> getter) { _attackGetter = std::move(getter); }
    float AggroRange() const { return _aggroRange; }
    float DeaggroRange() const { return _deaggroRange; }
    float TurnSpeed() const { return _turnSpeed; }

    static void Reflect(engine::TypeBuilder<AttackBehaviorComponent>& t);

private:
    void WriteDamage();
    std::string AgentName() const;

    std::unique_ptr<AttackGetter> _attackGetter;
    float _aggroRange = 0.0f;
    float _deaggroRange = 0.0f;
    float _turnSpeed = 0.0f;
    engine::Ref<Animation> _detectEnemyAnimation;
};

}  // namespace vexa
