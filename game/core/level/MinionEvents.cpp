/*
 * Reads and changes the minions' entries in the base record and announces unlocks, and counts the
 * requests that make the squad follow the player. Levels and eggs live in the save, whereas the
 * request count is a plain static lost with the process.
 */
#include "game/core/level/MinionEvents.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/save/Save.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { MinionEvents::ResetForTests(); }};
}

engine::Event<AgentType> MinionEvents::LevelUpMinionRequested;
engine::Event<AgentType> MinionEvents::MinionLevelledUp;
engine::Event<AgentType> MinionEvents::MinionUnlocked;
int MinionEvents::_followPlayerRequests = 0;

int MinionEvents::GetMinionLevel(AgentType type) {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    if (progress == nullptr) return 0;
    const auto& minions = progress->GetBaseSave().MinionSaves();
    auto it = minions.find(type);
    return it != minions.end() ? it->second.Level() : 0;
}

void MinionEvents::UnlockMinion(AgentType type) {
    if (!GameUtils::IsFriendly(type)) return;
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    // Leaving here for an unlocked type also prevents a second egg from being queued.
    if (progress == nullptr || progress->GetBaseSave().IsMinionUnlocked(type)) return;
    progress->GetBaseSave().UnlockMinion(type);
    // The egg that brings the minion is paid by the same reward: it is in the record before anyone hears of the
    // unlock, so whatever flush follows holds both or neither.
    progress->GetBaseSave().QueueEgg(type);
    MinionUnlocked.Raise(type);
}

int MinionEvents::GetTotalMinionUpgrades() {
    int total = 0;
    for (AgentType type : GameUtils::GetAllFriendlyTypes()) {
        const int level = GetMinionLevel(type);
        // Level 1 comes with the unlock, so levels 3, 1 and 0 add 2, 0 and nothing. The test keeps
        // a locked type from subtracting one.
        if (level > 0) total += level - 1;
    }
    return total;
}

void MinionEvents::AddFollowPlayerRequest() {
    ++_followPlayerRequests;
}

void MinionEvents::RemoveFollowPlayerRequest() {
    // Below zero, the next request would only bring the count back to 0 and the squad would not
    // follow.
    if (_followPlayerRequests == 0) {
        engine::Log::Warning("A follow-the-player request was closed that was never opened; the count stays at 0");
        return;
    }
    --_followPlayerRequests;
}

bool MinionEvents::IsFollowingPlayer() {
    // An open request alone is not enough: the level services and the player may not exist yet.
    if (!ShouldFollowPlayer()) return false;
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr && level->Player() != nullptr;
}

void MinionEvents::ResetForTests() {
    LevelUpMinionRequested.Clear();
    MinionLevelledUp.Clear();
    MinionUnlocked.Clear();
    _followPlayerRequests = 0;
}

}  // namespace vexa
