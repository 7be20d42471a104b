// `MinionManager`: the base scene's keeper of the squad: the unlocks and levels of the minion types, the minions alive
// in the scene, where they go (their spots in the base, or after the player while a quest or a hunt brings them
// along) and the fan behind the player the squad is teleported into when a hunt begins or ends.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/types/AgentType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class Minion;
class MinionSpot;
class Nest;
class QuestProcessor;

class MinionManager : public engine::Component {
public:
    // Follow distances the minions' trees keep: close behind the player, or right on their spot.
    static constexpr float kFollowingDistance = 2.0f;
    static constexpr float kWaitingDistance = 0.01f;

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
    static bool IsFollowingPlayer();
    static bool ShouldFollowPlayer();
    // The minion put at the position facing the direction.
    static void TeleportMinion(Minion& minion, engine::Vector3 position, engine::Vector3 direction);
    // The manager of the level's base scene; null while the base is not loaded.
    static MinionManager* Find();

    // The player while the squad follows him, else the type's spot, else the world origin.
    engine::Vector3 GetMinionMoveLocation(AgentType type) const;
    // The whole squad, the dead revived first, into the fan behind the player, each on a free walkable spot.
    void MoveMinionsToPlayer();
    // One minion into its own place of that fan (a minion made while the squad is away with the player).
    void MoveMinionToPlayer(Minion& minion);
    // Each source is counted once: a close of a source that is not open does nothing, so sources that close what
    // they never opened (or twice) cannot cancel another's request.
    void AddFollowPlayerRequest(const std::string& source);
    void RemoveFollowPlayerRequest(const std::string& source);
    bool HasFollowPlayerRequest(const std::string& source) const { return _openRequests.count(source) > 0; }
    // Every minion made in the scene, in creation order; the dead stay in it.
    std::vector<Minion*> ActiveMinions() const;
    // Places the unlocked minions at the nest when it has a level, each type once.
    void PlaceMinionsAtNest();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<MinionManager>& t);

private:
    void OnLevelUpRequested(AgentType type) { LevelUpMinion(type); }
    void OnMinionCreated(Minion& minion);
    void OnQuestStarted(QuestProcessor* quest);
    void OnQuestClaimed(QuestProcessor* quest);
    void OnHuntEntered();
    void OnHuntExited();
    void RestoreSquadHealth();
    void RefreshFollowDistances();
    bool HasActiveMinion(AgentType type) const;
    // Where the minion at `index` of `count` lands and which way it then looks.
    void PlaceInFan(Minion& minion, int index, int count);

    engine::Ref<Nest> _nest;
    std::map<AgentType, engine::Ref<MinionSpot>> _minionSpots;
    float _teleportDistance = 3.0f;
    float _teleportAngleSize = 90.0f;
    bool _lookAtPlayer = false;
    std::vector<engine::Ref<Minion>> _activeMinions;
    std::set<std::string> _openRequests;
};

}  // namespace vexa
