// `AttackBehaviorComponentData`: how an agent engages: its attacks, when it aggroes and gives up, how fast it turns
// and what it plays on spotting an enemy.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AgentBehaviorComponentData.h"
#include "game/actors/attacks/AttackData.h"

namespace vexa {

class AttackBehaviorComponentData : public AgentBehaviorComponentData {
public:
    vexa::AttackData* AttackData() const { return _attackData.Get(); }
    const std::vector<engine::Ref<vexa::AttackData>>& Attacks() const { return _attacks; }
    float AggroRange() const { return _aggroRange; }
    float DeAggroRange() const { return _deAggroRange; }
    float TurnSpeed() const { return _turnSpeed; }
    Animation* DetectEnemyAnimation() const { return _detectEnemyAnimation.Get(); }

    static void Reflect(engine::TypeBuilder<AttackBehaviorComponentData>& t);

private:
    engine::Ref<vexa::AttackData> _attackData;
    std::vector<engine::Ref<vexa::AttackData>> _attacks;
    float _aggroRange = 5.0f;
    float _deAggroRange = 7.0f;
    float _turnSpeed = 7.0f;
    engine::Ref<Animation> _detectEnemyAnimation;
};

}  // namespace vexa
