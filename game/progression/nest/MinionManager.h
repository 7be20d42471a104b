// `MinionManager`: the base scene's keeper of the squad's unlocks and levels. It follows the claimed minion upgrades.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/core/types/AgentType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class MinionManager : public engine::Component {
public:
    // A nest reward: see MinionEvents::UnlockMinion.
    static void UnlockMinion(AgentType type);
    // A claimed minion upgrade of an unlocked friendly type: its saved level + 1, stored at once, then the news.
    static void LevelUpMinion(AgentType type);
    static int GetMinionLevel(AgentType type);
    static int GetTotalMinionUpgrades();
    // Where each of `count` minions lands relative to the player when the squad is teleported behind them: a fan of
    // `angleSize` degrees around the point `distance` behind the heading, first minion at -angleSize / 2 (also when
    // alone). Each offset is also that minion's heading.
    static std::vector<engine::Vector3> FanOffsets(int count, float angleSize, float distance,
                                                   engine::Vector3 playerHeading);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<MinionManager>& t);

private:
    void OnLevelUpRequested(AgentType type) { LevelUpMinion(type); }
};

}  // namespace vexa
