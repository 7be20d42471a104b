// `VexaBaseSave`: the base scene's record (an element of `GameProgressSave::_levels`): the scene part,
// the nest level, the minions' levels by agent number ("map int") and the paid eggs not hatched yet. Also written,
// never read: "HasAnyMinion" (only when true) and "UnlockedMinions" (always, possibly empty).
#pragma once

#include <vector>

#include "game/core/save/EggSave.h"
#include "game/core/save/IntKey.h"
#include "game/core/save/MinionSave.h"
#include "game/core/save/RecordEvent.h"
#include "game/core/save/SceneSave.h"
#include "game/core/types/AgentType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class VexaBaseSave : public SceneSave {
public:
    int NestLevel() const { return _nestLevel; }
    void SetNestLevel(int level) {
        _nestLevel = level;
        GameProgressMark::Set();
    }

    // A friendly type (AgentType 100 or more): its stored record, created at level 0 and stored when missing. Any other
    // type: a level-0 record that is not stored (one scratch record, reset to level 0 by every such call).
    MinionSave& GetMinionSave(AgentType type);
    // Friendly types only: level 1 (created when missing, lowered to 1 when higher), then OnMinionsUpdated.
    void UnlockMinion(AgentType type);
    // Friendly types only: level 0 (created when missing), then OnMinionsUpdated.
    void LockMinion(AgentType type);
    // Level above 0; reads without creating a record.
    bool IsMinionUnlocked(AgentType type) const;
    // Any stored level above 0.
    bool HasAnyMinion() const;
    // The types whose level is above 0, in map (ascending number) order.
    std::vector<AgentType> UnlockedMinions() const;
    const IntKeyMap<AgentType, MinionSave>& MinionSaves() const { return _minionSaves; }

    // The paid eggs not hatched yet, in the order they are called: at most one per type.
    const std::vector<EggSave>& Eggs() const { return _eggs; }
    // Friendly types only: a waiting egg at the end of the queue, unless the type has one already. True when added.
    bool QueueEgg(AgentType type);
    // The type's egg, or null.
    EggSave* FindEgg(AgentType type);
    // The first egg still waiting for a call, or null.
    const EggSave* NextWaitingEgg() const;
    // The hatched egg leaves the record. True when it was there.
    bool RemoveEgg(AgentType type);
    // A broken egg waits again, at the end of the queue.
    void RequeueEgg(AgentType type);

    // Raised after a minion is unlocked or locked; not stored.
    engine::Event<>& OnMinionsUpdated() { return _onMinionsUpdated.Get(); }

    static bool IsFriendly(AgentType type) { return static_cast<int>(type) >= 100; }

    bool operator==(const VexaBaseSave&) const = default;
    static void Reflect(engine::TypeBuilder<VexaBaseSave>& t);

private:
    int _nestLevel = 0;
    IntKeyMap<AgentType, MinionSave> _minionSaves;
    std::vector<EggSave> _eggs;
    RecordEvent<> _onMinionsUpdated;
};

}  // namespace vexa
