// `HumanAgent`: an enemy human of the camps and raids; it hunts on the player's side and each one killed counts a
// step of the ghoul achievement.
#pragma once

#include "game/actors/agents/AIAgent.h"

namespace vexa {

class HumanAgent : public AIAgent {
public:
    static constexpr int kEnemyLayer = 6;

    int EnemyLayer() const override { return kEnemyLayer; }
    void Register(engine::Component& registryObject) override;
    void Unregister(engine::Component& registryObject) override;

    static void Reflect(engine::TypeBuilder<HumanAgent>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;
};

}  // namespace vexa
