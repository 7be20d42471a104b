// The minions' saved levels, the level-up request of a minion upgrade, the level-up news and the squad's
// follow-the-player requests, declared below the minion manager so that the minion upgrade and the minions' own parts
// work before the manager exists; the manager follows the request and opens and closes the follow requests, naming them
// as its own.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class MinionEvents {
public:
    // A minion upgrade was claimed for this type.
    static engine::Event<AgentType> LevelUpMinionRequested;
    // A minion type gained a level (the minion manager raises it as its own).
    static engine::Event<AgentType> MinionLevelledUp;
    // A friendly type was unlocked (the nest queues its egg).
    static engine::Event<AgentType> MinionUnlocked;

    // A nest reward: a locked friendly type goes to level 1 and its egg is queued in the base record, then
    // MinionUnlocked. An unlocked type keeps the level it was bought up to and is not announced again; any other
    // type is ignored.
    static void UnlockMinion(AgentType type);

    // The type's saved level in the base scene record; 0 when it has none or without a save store.
    static int GetMinionLevel(AgentType type);
    // Over the friendly types with a level above 0, the sum of (level - 1): the upgrades bought beyond recruiting.
    static int GetTotalMinionUpgrades();

    // Follow-the-player requests (a quest or a hunt that brings the squad along); counted, not saved.
    static void AddFollowPlayerRequest();
    // A removal with none open is reported and ignored, so that it cannot cancel a later request.
    static void RemoveFollowPlayerRequest();
    static bool ShouldFollowPlayer() { return _followPlayerRequests > 0; }
    // While a request is open and the level has a player.
    static bool IsFollowingPlayer();
    // The squad manager starts the count afresh with its scene: a request left open by a scene gone is gone too.
    static void ResetFollowPlayerRequests() { _followPlayerRequests = 0; }

    static void ResetForTests();

private:
    static int _followPlayerRequests;
};

}  // namespace vexa
