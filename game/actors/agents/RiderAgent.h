// `RiderAgent`: an enemy on a mount; on death it plays its own death clip and, once the clip has run, its authored
// after-death events.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "game/actors/agents/AIAgent.h"

namespace vexa {

class Animation;

class RiderAgent : public AIAgent {
public:
    static constexpr int kEnemyLayer = 6;
    static constexpr int kDeathLayer = 4;

    int EnemyLayer() const override { return kEnemyLayer; }
    void Register(engine::Component& registryObject) override;
    void Unregister(engine::Component& registryObject) override;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<RiderAgent>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

private:
    engine::Ref<Animation> _deathAnimation;
    engine::EventList _afterDeathAnimation;
    float _deathAnimationRemaining = 0.0f;
    bool _afterDeathInvoked = false;
};

}  // namespace vexa
