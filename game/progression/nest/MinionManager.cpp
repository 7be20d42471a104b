/*
 * Keeps the record of the squad's minions and steers where they stand and how closely they follow.
 * Minions enter the record through the creation event taken in Awake, so Start can place the
 * missing ones and find them tracked afterwards. Quest and hunt events open and close follow
 * requests by source name; the set of open sources guards the shared count in MinionEvents, and a
 * change of its answer resets the squad's follow distances. Move targets are pulled from here by
 * the minions' location finder, while teleports push each minion into a fan computed from the
 * player's heading. The static level and unlock calls work on the save and MinionEvents, without
 * an instance.
 */
#include "game/progression/nest/MinionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/minions/MinionLocationFinderModule.h"
#include "game/actors/minions/MinionTeleportSpot.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/progression/nest/MinionSpot.h"
#include "game/progression/nest/Nest.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<MinionManager> registrar("MinionManager");

constexpr const char* kHuntSource = "hunt";

Player* LevelPlayer() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->Player() : nullptr;
}

// The prefix keeps quest sources apart from the hunt's: a quest with id "hunt" gives "quest:hunt".
// Start and claim build the same string from the id, which is how a claim finds the request its
// start opened.
std::string QuestSource(const QuestProcessor& quest) {
    return "quest:" + quest.Quest().Id();
}

// The way the player last moved, on the ground; his facing while he has not moved yet, so the squad still lands
// behind him and not on top of him.
engine::Vector3 PlayerHeading(const Player& player) {
    engine::Vector3 heading(0.0f);
    if (const PlayerMovementController* movement = player.MovementController()) heading = movement->TargetDirection();
    // Height goes before the zero test, so a purely vertical movement such as (0, 5, 0) counts as
    // no heading and the facing is used instead.
    heading.y = 0.0f;
    if (engine::math::Normalized(heading) == engine::Vector3(0.0f)) heading = player.transform().forward();
    // The facing may be tilted up or down, so it is flattened as well; otherwise the fan would
    // leave the ground plane.
    heading.y = 0.0f;
    return engine::math::Normalized(heading);
}
}  // namespace

void MinionManager::UnlockMinion(AgentType type) {
    MinionEvents::UnlockMinion(type);
}

void MinionManager::LevelUpMinion(AgentType type) {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    if (progress == nullptr) return;
    // A locked or foreign type has no level to raise: an upgrade must not unlock it behind the nest's back.
    if (!progress->GetBaseSave().IsMinionUnlocked(type)) {
        engine::Log::Warning("A minion upgrade was claimed for a type that is not unlocked; its level is kept");
        return;
    }
    // A reference into the save record, so SetLevel changes what the flush below writes: a level
    // of 2 is stored as 3.
    MinionSave& save = progress->GetBaseSave().GetMinionSave(type);
    save.SetLevel(save.Level() + 1);
    // The claimed upgrade and the level it bought reach the disk together.
    Save::Instance().SaveData<GameProgressSave>();
    // Raised only after the level is changed and saved, so a listener that reads it back gets the
    // new one.
    MinionEvents::MinionLevelledUp.Raise(type);
    Player::UpdateSquadPower();
}

int MinionManager::GetMinionLevel(AgentType type) {
    return MinionEvents::GetMinionLevel(type);
}

int MinionManager::GetTotalMinionUpgrades() {
    return MinionEvents::GetTotalMinionUpgrades();
}

std::vector<engine::Vector3> MinionManager::FanOffsets(int count, float angleSize, float distance,
                                                       engine::Vector3 playerHeading) {
    std::vector<engine::Vector3> offsets;
    if (count <= 0) return offsets;
    // The steps lie between minions, so three of them over 90 degrees are 45 apart and stand at
    // -45, 0 and 45. A single minion has no gap to divide by, hence the zero step.
    const float step = count > 1 ? angleSize / static_cast<float>(count - 1) : 0.0f;
    const float half = angleSize / 2.0f;
    // The heading must have length 1 for `distance` to be the real radius: heading (0, 0, 1) and
    // distance 3 give (0, 0, -3), which each yaw then turns around the player.
    const engine::Vector3 behind = -playerHeading * distance;
    offsets.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        offsets.push_back(engine::math::Euler({0.0f, step * static_cast<float>(i) - half, 0.0f}) * behind);
    return offsets;
}

bool MinionManager::IsFollowingPlayer() {
    return MinionEvents::IsFollowingPlayer();
}

bool MinionManager::ShouldFollowPlayer() {
    return MinionEvents::ShouldFollowPlayer();
}

void MinionManager::TeleportMinion(Minion& minion, engine::Vector3 position, engine::Vector3 direction) {
    minion.Teleport(position, direction);
}

MinionManager* MinionManager::Find() {
    ILevelServices* level = The::TryLevelServices();
    VexaBaseScene* base = level != nullptr ? level->VexaBaseScene() : nullptr;
    return base != nullptr ? base->sceneObject().GetComponentInChildren<MinionManager>() : nullptr;
}

// Asked through the source set in Awake, so the answer follows the current state at each call.
// While following without a player to be found, it falls through to the type's spot; a type with
// no spot, or a spot with no transform, ends at the origin.
engine::Vector3 MinionManager::GetMinionMoveLocation(AgentType type) const {
    if (IsFollowingPlayer()) {
        if (const Player* player = LevelPlayer()) return player->transform().position();
    }
    const auto found = _minionSpots.find(type);
    const MinionSpot* spot = found != _minionSpots.end() ? found->second.Get() : nullptr;
    if (const engine::Transform* at = spot != nullptr ? spot->GetSpotTransform() : nullptr) return at->position();
    return engine::Vector3(0.0f);
}

// Needs 0 <= index < count, because the index goes unchecked into a list of `count` offsets. Both
// callers take the two numbers from one ActiveMinions list.
void MinionManager::PlaceInFan(Minion& minion, int index, int count) {
    const Player* player = LevelPlayer();
    if (player == nullptr) return;
    const engine::Vector3 heading = PlayerHeading(*player);
    const std::vector<engine::Vector3> offsets = FanOffsets(count, _teleportAngleSize, _teleportDistance, heading);
    const engine::Vector3 offset = offsets[static_cast<std::size_t>(index)];
    const engine::Vector3 target = player->transform().position();
    // The dead hold a place in the list too, so they are revived here rather than leaving a gap in
    // the fan.
    if (!minion.IsAlive()) minion.ReviveVexaAgent();
    // The fan may reach into a wall or past the edge of the ground: each minion lands on the nearest free walkable
    // spot on its way in to the player.
    const engine::Vector3 at = MinionTeleportSpot::FreeSpotToward(target + offset, target, &minion.transform());
    TeleportMinion(minion, at, engine::math::Normalized(offset));
    // Measured from the landing spot, not from the planned fan point, since the search for free
    // ground may have moved the minion. Without the option the whole squad looks along the
    // player's heading.
    const engine::Vector3 look = _lookAtPlayer ? engine::math::Normalized(target - at) : heading;
    minion.SetLookDirection(look);
}

void MinionManager::MoveMinionsToPlayer() {
    const std::vector<Minion*> minions = ActiveMinions();
    const int count = static_cast<int>(minions.size());
    for (int i = 0; i < count; ++i)
        PlaceInFan(*minions[static_cast<std::size_t>(i)], i, count);
}

void MinionManager::MoveMinionToPlayer(Minion& minion) {
    // The index and count come from the same creation-order list as in MoveMinionsToPlayer, so a
    // lone minion gets the place it would have in a full teleport: the last of three takes index
    // 2, at +45 degrees with the default angle. One that is not tracked stays where it is.
    const std::vector<Minion*> minions = ActiveMinions();
    const auto at = std::find(minions.begin(), minions.end(), &minion);
    if (at == minions.end()) return;
    PlaceInFan(minion, static_cast<int>(at - minions.begin()), static_cast<int>(minions.size()));
}

void MinionManager::AddFollowPlayerRequest(const std::string& source) {
    if (!_openRequests.insert(source).second) return;
    // Read before the request is counted, so only the change from waiting to following touches the
    // distances; a second source on top of the first changes nothing for the minions.
    const bool was = ShouldFollowPlayer();
    MinionEvents::AddFollowPlayerRequest();
    if (!was) RefreshFollowDistances();
}

void MinionManager::RemoveFollowPlayerRequest(const std::string& source) {
    if (_openRequests.erase(source) == 0) return;
    MinionEvents::RemoveFollowPlayerRequest();
    // With a quest and a hunt both open, the end of the hunt leaves the quest's request standing
    // and the squad keeps following; the waiting distance returns once no request holds it.
    if (!ShouldFollowPlayer()) RefreshFollowDistances();
}

std::vector<Minion*> MinionManager::ActiveMinions() const {
    std::vector<Minion*> minions;
    minions.reserve(_activeMinions.size());
    // References whose minion is gone yield null and are skipped, so the list can be shorter than
    // the stored one and its indexes are not those of _activeMinions.
    for (const auto& ref : _activeMinions)
        if (Minion* minion = ref.Get()) minions.push_back(minion);
    return minions;
}

bool MinionManager::HasActiveMinion(AgentType type) const {
    return std::any_of(_activeMinions.begin(), _activeMinions.end(), [type](const engine::Ref<Minion>& ref) {
        const Minion* minion = ref.Get();
        return minion != nullptr && minion->AgentType() == type;
    });
}

void MinionManager::PlaceMinionsAtNest() {
    if (Nest::Level() <= 0) return;
    Nest* nest = _nest.Get();
    for (AgentType type : GameUtils::GetAllFriendlyTypes()) {
        // A tracked minion blocks its type even when dead, so a repeated call does not make a
        // second one.
        if (GetMinionLevel(type) <= 0 || HasActiveMinion(type)) continue;
        if (nest != nullptr) {
            // Spawn makes nothing while an egg of the type is still stored; the hatching brings
            // that minion later.
            nest->Spawn(type, true);
            continue;
        }
        // A base without a nest of its own still has its squad, at the manager.
        if (AIAgent::Create(type, transform().position(), transform().rotation()) == nullptr)
            engine::Log::Error("MinionManager: no minion of an unlocked type could be made", this);
    }
}

void MinionManager::RefreshFollowDistances() {
    const float distance = ShouldFollowPlayer() ? kFollowingDistance : kWaitingDistance;
    for (Minion* minion : ActiveMinions())
        minion->SetFollowDistance(distance);
}

void MinionManager::RestoreSquadHealth() {
    for (Minion* minion : ActiveMinions())
        minion->RestoreHealth();
}

void MinionManager::OnMinionCreated(Minion& minion) {
    _activeMinions.emplace_back(&minion);
    // Distances are otherwise refreshed only when following starts or stops, so a minion made in
    // the middle of a hunt must take the current one here.
    minion.SetFollowDistance(ShouldFollowPlayer() ? kFollowingDistance : kWaitingDistance);
}

void MinionManager::OnQuestStarted(QuestProcessor* quest) {
    if (quest != nullptr && quest->Quest().BringMinions()) AddFollowPlayerRequest(QuestSource(*quest));
}

void MinionManager::OnQuestClaimed(QuestProcessor* quest) {
    // The same BringMinions test as at the start, so a quest that never called the squad neither
    // heals it nor closes a request.
    if (quest == nullptr || !quest->Quest().BringMinions()) return;
    RestoreSquadHealth();
    RemoveFollowPlayerRequest(QuestSource(*quest));
}

void MinionManager::OnHuntEntered() {
    RestoreSquadHealth();
    AddFollowPlayerRequest(kHuntSource);
}

void MinionManager::OnHuntExited() {
    RestoreSquadHealth();
    RemoveFollowPlayerRequest(kHuntSource);
}

// Creation is heard from Awake to OnDestroy rather than between enable and disable, so minions
// made while the manager is disabled are still tracked. The subscription must precede Start, whose
// new minions are recorded through it.
void MinionManager::Awake() {
    MinionEvents::ResetFollowPlayerRequests();
    Minion::MinionCreated.Add(this, &MinionManager::OnMinionCreated);
    // The stored callback can outlive the manager, so it holds a reference it can test and returns
    // the caller's fallback once the manager is gone.
    engine::Ref<MinionManager> self(this);
    MinionLocationFinderModule::SetMoveLocationSource([self](AgentType type, engine::Vector3 fallback) {
        const MinionManager* manager = self.Get();
        return manager != nullptr ? manager->GetMinionMoveLocation(type) : fallback;
    });
}

void MinionManager::Start() {
    PlaceMinionsAtNest();
    // A quest that brings the squad may have started before the base was loaded (or in an earlier session): it
    // brings the squad as if it had started now, and its claim then closes a request that was opened.
    ILevelServices* level = The::TryLevelServices();
    QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
    // Should the start event arrive for this quest as well, the source is already open and is not
    // counted twice.
    if (QuestProcessor* current = quests != nullptr ? quests->CurrentQuest() : nullptr) OnQuestStarted(current);
}

void MinionManager::OnEnable() {
    // Removed before it is added, so that one request cannot raise a level twice through a doubled
    // handler.
    MinionEvents::LevelUpMinionRequested.Remove(this, &MinionManager::OnLevelUpRequested);
    MinionEvents::LevelUpMinionRequested.Add(this, &MinionManager::OnLevelUpRequested);
    QuestManager::QuestStarted.Add(this, &MinionManager::OnQuestStarted);
    QuestManager::QuestClaimed.Add(this, &MinionManager::OnQuestClaimed);
    HuntState::HuntEntered.Add(this, &MinionManager::OnHuntEntered);
    HuntState::HuntExited.Add(this, &MinionManager::OnHuntExited);
}

void MinionManager::OnDisable() {
    MinionEvents::LevelUpMinionRequested.Remove(this, &MinionManager::OnLevelUpRequested);
    QuestManager::QuestStarted.Remove(this, &MinionManager::OnQuestStarted);
    QuestManager::QuestClaimed.Remove(this, &MinionManager::OnQuestClaimed);
    HuntState::HuntEntered.Remove(this, &MinionManager::OnHuntEntered);
    HuntState::HuntExited.Remove(this, &MinionManager::OnHuntExited);
}

void MinionManager::OnDestroy() {
    Minion::MinionCreated.Remove(this, &MinionManager::OnMinionCreated);
    MinionLocationFinderModule::SetMoveLocationSource(nullptr);
}

// Exposes the authored settings and the teleport by name; the tracked minions and open requests
// are left out, being rebuilt at run time.
void MinionManager::Reflect(engine::TypeBuilder<MinionManager>& t) {
    t.Field("_nest", &MinionManager::_nest)
        .Field("_minionSpots", &MinionManager::_minionSpots)
        .Field("_teleportDistance", &MinionManager::_teleportDistance)
        .Field("_teleportAngleSize", &MinionManager::_teleportAngleSize)
        .Field("_lookAtPlayer", &MinionManager::_lookAtPlayer)
        .Method("MoveMinionsToPlayer", &MinionManager::MoveMinionsToPlayer);
}

}  // namespace vexa
