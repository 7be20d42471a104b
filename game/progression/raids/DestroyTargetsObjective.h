// The objective of destroying every target placed under it (enemy agents, turrets, structures): they stay hidden
// until the stage starts, then each death is one step.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/raids/EncounterObjective.h"

namespace vexa {

class Target;

class DestroyTargetsObjective : public EncounterObjective {
public:
    void SetupTargets() override;
    void StartObjective(CompleteCallback onComplete) override;
    void CheckCompleted() override;
    void SubscribeCompletionListener() override;
    void UnsubscribeCompletionListener() override;

    // "destroyed/alive at start".
    std::string GetProgressString() const override;
    // 1 once nothing is left to destroy, also when there was nothing at all.
    float GetProgress() const override;
    // The living target nearest the player, when the objective offers one.
    engine::Transform* GetRevealTarget() const override;

    int AliveTargets() const { return _aliveTargets; }
    int DestroyedTargets() const { return _destroyedTargets; }
    // The targets not yet destroyed (those dead at the start stay in).
    std::vector<Target*> Targets() const;

    static void Reflect(engine::TypeBuilder<DestroyTargetsObjective>& t);

private:
    void EnableTargets();
    void OnTargetDied(Target& target);

    std::vector<engine::Ref<Target>> _targets;
    std::vector<std::pair<engine::Ref<Target>, engine::Subscription>> _deathListeners;
    int _aliveTargets = 0;
    int _destroyedTargets = 0;
    bool _overrideAggroRange = false;
    float _aggroRange = 20.0f;
    bool _revealTargetOnClick = false;
};

}  // namespace vexa
