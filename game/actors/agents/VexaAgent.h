// `VexaAgent`: an agent of the player's side (the minions); it hunts enemies, can be revived, and settles its
// procedural tail and spine after a teleport.
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/agents/AIAgent.h"

namespace engine {
class SpineAnimator;
class TailAnimator;
}  // namespace engine

namespace vexa {

class Animation;

class VexaAgent : public AIAgent {
public:
    static constexpr int kEnemyLayer = 8;
    static constexpr int kDeathLayer = 4;

    engine::TailAnimator* TailAnimator() const { return _tailAnimator.Get(); }
    Animation* DeathAnimation() const { return _deathAnimation.Get(); }

    int EnemyLayer() const override { return kEnemyLayer; }
    void Register(engine::Component& registryObject) override;
    void Unregister(engine::Component& registryObject) override;
    // Also faces the direction and settles tail and spine.
    void Teleport(engine::Vector3 position, engine::Vector3 direction) override;
    // Full health, parts reset, tail and tree running again; collider and registration stay as death left them.
    virtual void ReviveVexaAgent();
    void RestoreHealth();
    void ForceLookDirection(engine::Vector3 direction);

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<VexaAgent>& t);

private:
    engine::Ref<Animation> _deathAnimation;
    engine::Ref<engine::TailAnimator> _tailAnimator;
    engine::Ref<engine::SpineAnimator> _spineAnimator;
    // The influences a pending restore puts back; -1 while none is pending.
    float _tailInfluence = -1.0f;
    float _spineInfluence = -1.0f;
};

}  // namespace vexa
