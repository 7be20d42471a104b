// `HealthAttackGetter`: chooses attacks from sets by the agent's health: the first usable set from the top, a new
// set whenever health falls below the current one's threshold or a once-only set has been played through.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/attacks/AttackGetter.h"
#include "game/actors/attacks/HealthAttackSet.h"

namespace vexa {

class AIAgent;

class HealthAttackGetter : public AttackGetter {
public:
    HealthAttackGetter() = default;
    HealthAttackGetter(AIAgent* agent, std::vector<HealthAttackSet> sets);

    // Null (reported, naming the agent) without an agent or when no set is usable at its health.
    AttackData* GetAttack(int attackIndex) override;
    static bool ShouldChangeSet(const HealthAttackSet* set, int healthPercent);
    // The agent's health in percent of its maximum, rounded half to even.
    int HealthPercent() const;
    const HealthAttackSet* CurrentAttackSet() const;
    const std::vector<HealthAttackSet>& AttackSetsByHealth() const { return _attackSetsByHealth; }

    static void Reflect(engine::TypeBuilder<HealthAttackGetter>& t);

private:
    std::optional<std::size_t> FindSet(int healthPercent) const;

    engine::Ref<AIAgent> _agent;
    std::vector<HealthAttackSet> _attackSetsByHealth;
    // An index into `_attackSetsByHealth`: a copy of the getter keeps its own.
    std::optional<std::size_t> _currentAttackSet;
    int _cachedIndex = 0;
};

}  // namespace vexa
