/*
 * Runs a hunt from payment to return, with HuntState::huntActive admitting one at a time. Entering
 * charges and saves, then a routine covers the screen, copies the level's template under this
 * object, places the camps, builds the objective tracker and moves the player in before the squad.
 * From then until the leaving, currency and minion events feed the tallies, and gained loot is
 * saved at intervals. Meeting the objectives or dying only opens screens or revives the player;
 * the level stays until LeaveHunt takes it down.
 */
#include "game/progression/hunt/HuntManager.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/CoreServices.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerDeathHandoff.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/progression/hunt/HuntLevel.h"
#include "game/progression/hunt/HuntObjectiveTracker.h"
#include "game/progression/hunt/IHuntScreens.h"
#include "game/progression/nest/MinionManager.h"

namespace vexa {

// Shared by all callers and not owned here; null whenever no interface is installed, so it is
// tested before each use.
IHuntScreens* HuntManager::_screens = nullptr;

namespace {

// In real seconds, so a paused or slowed game clock does not stretch it. It stands in for a
// missing fade and also keeps the finished level covered a little longer.
constexpr float kLoadWait = 0.4f;

Player* LevelPlayer() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->Player() : nullptr;
}

VexaUIManager* GameUI() {
    // Null both without a UI manager and with one of another type; callers then go on without a
    // fade.
    return dynamic_cast<VexaUIManager*>(The::TryUIManager());
}

void SaveToDisk(const char* when) {
    // A failed save is logged and nothing more: neither the entry nor the leaving is stopped by
    // it.
    auto saved = Save::Instance().ForceSaveToDisk();
    if (!saved)
        engine::Log::Error(std::string("HuntManager: the progress could not be saved ") + when + ": " +
                           saved.error().message);
}

// A template makes a hunt level when its root carries one; checked before any energy is taken.
bool MakesHuntLevel(const engine::Template& hunt) {
    // The root is read only after a successful build; a template that cannot be built counts as
    // making no hunt level.
    if (auto built = hunt.Build(); !built) return false;
    const engine::SceneObject* root = hunt.root();
    return root != nullptr && root->GetComponent<HuntLevel>() != nullptr;
}

}  // namespace

std::string HuntManager::EntrySource(HuntType type) {
    switch (type) {
        case HuntType::Meat:
            return "entered_hunt_meat";
        case HuntType::Mutagen:
            return "entered_hunt_mutagen";
        case HuntType::Seeds:
            return "entered_hunt_seeds";
        case HuntType::Circuit:
            return "entered_hunt_circuit";
    }
    // Reached only by a type outside the four above, which is named by its number: a value of 9
    // would give "entered_hunt_9".
    return "entered_hunt_" + std::to_string(static_cast<int>(type));
}

void HuntManager::SetScreens(IHuntScreens* screens) {
    _screens = screens;
}

void HuntManager::RemoveScreens(IHuntScreens* screens) {
    // The comparison lets a new interface install itself before the old one is removed without
    // losing its place.
    if (_screens == screens) _screens = nullptr;
}

HuntInfo HuntManager::GetHuntInfo(HuntType huntType) const {
    const auto it = _huntInfos.find(huntType);
    // A hunt without an entry gets the defaults, so its entry cost reads as 0 and its main loot as
    // Meat.
    return it != _huntInfos.end() ? it->second : HuntInfo{};
}

ISpawnPointProvider* HuntManager::ActiveHuntLevel() const {
    // Defined here because turning a HuntLevel pointer into its base's pointer needs the complete
    // class, which the header only declares.
    return _activeHuntLevel.Get();
}

void HuntManager::EnterHunt(HuntType type) {
    // The flag is raised before the level exists, so a second call during the load is refused too.
    if (HuntState::huntActive) return;
    const auto found = _huntLevels.find(type);
    engine::Template* hunt = found != _huntLevels.end() ? found->second.Get() : nullptr;
    if (hunt == nullptr) return;
    if (!MakesHuntLevel(*hunt)) {
        engine::Log::Error("HuntManager: the level of hunt " + EntrySource(type) +
                               " has no HuntLevel at its root; the hunt cannot be entered and no energy was taken.",
                           this);
        return;
    }
    HuntState::EnteringHunt.Raise();
    _activeHuntType = type;
    _minionsDied = 0;
    if (UIManager* ui = The::TryUIManager()) ui->HideAllPopups();
    EnergyGenerator::ModifyEnergy(-GetHuntEntryCost(type), EntrySource(type));
    // Saved straight after the payment; otherwise a game closed during the load would come back
    // with the energy unspent.
    SaveToDisk("after paying for the hunt");
    _loadRoutine = StartRoutine(LoadHuntLevel(*hunt, type));
    HuntState::huntActive = true;
    _huntCompleted = false;
    _canRevive = true;
    // Listeners hear this with the flag already up, but the level and its objectives come later,
    // from the routine.
    HuntState::HuntEntered.Raise();
    AnalyticsEvents::LogHuntStarted(_activeHuntType);
}

engine::Routine HuntManager::LoadHuntLevel(engine::Template& hunt, HuntType type) {
    // The reference parameter keeps nothing alive across the waits below, so the template is held
    // through a Ref and looked up again before it is copied.
    engine::Ref<engine::Template> level(&hunt);
    ILevelServices* services = The::TryLevelServices();
    if (CameraManager* cameras = services != nullptr ? services->CameraManager() : nullptr) cameras->CancelReveals();
    if (VexaUIManager* ui = GameUI()) {
        engine::Tween fade = ui->ToggleFade(true);
        co_await engine::WaitWhile([fade] { return fade.IsPlaying(); });
    } else {
        // Without a fader the level still comes in after the fade's time, never inside the entry itself.
        co_await engine::WaitRealSeconds(kLoadWait);
    }
    engine::Template* copied = level.Get();
    if (copied == nullptr || !CopyAndSetUpLevel(*copied, type)) {
        AbandonFailedLoad(type);
        // Both ways out must clear the handle: while it is set IsLoading stays true and LeaveHunt
        // refuses to run.
        _loadRoutine = {};
        co_return;
    }
    co_await engine::WaitRealSeconds(kLoadWait);
    if (VexaUIManager* ui = GameUI()) ui->ToggleFade(false);
    // The hunt counts as loading until a frame after the fade starts to lift, well past the
    // copying itself.
    co_await engine::NextFrame{};
    _loadRoutine = {};
}

bool HuntManager::CopyAndSetUpLevel(engine::Template& hunt, HuntType type) {
    engine::SceneObject* made = engine::Instantiate(hunt, &transform());
    HuntLevel* level = made != nullptr ? made->GetComponent<HuntLevel>() : nullptr;
    if (level == nullptr) {
        // The useless copy is removed before any member has changed, so the caller has only the
        // entry to undo.
        if (made != nullptr) engine::Object::Destroy(made);
        return false;
    }
    _activeHuntLevel = level;
    // The scan has to follow the copy, or it would not see the new level's ground; it runs before
    // the camps are placed.
    if (engine::Pathfinder* pathfinder = engine::Pathfinder::Instance()) pathfinder->Scan();
    level->Setup(type);
    // Must come after Setup: the tracker counts camps and enemies once, in its constructor, and an
    // empty level would give requirements of 0 that are met at once.
    _objectiveTracker = std::make_unique<HuntObjectiveTracker>(type, *level, [this] { OnAllObjectivesCompleted(); });
    if (_screens != nullptr) _screens->OnEnteredHunt(*_objectiveTracker);
    if (Player* player = LevelPlayer()) {
        player->Teleport(level->GetSpawnPoint(), level->GetSpawnPointForward(), false);
        player->ModifyHealth(player->MaxHealth());
    }
    // After the teleport, since the squad gathers around wherever the player is now.
    MoveMinionsToPlayer();
    // Emptied before the listeners are added, so the tally starts from zero for this hunt.
    _collectedLoot.clear();
    SubscribeHuntListeners();
    return true;
}

// The copy made no hunt level after all: the entry is undone, energy included, so a failed load costs nothing.
void HuntManager::AbandonFailedLoad(HuntType type) {
    engine::Log::Error("HuntManager: the level of hunt " + EntrySource(type) +
                           " could not be copied; the entry is undone and its energy given back.",
                       this);
    // Gives back the same cost that was charged: an entry of 5 is booked as -5 and then as +5
    // under the source ending in "_refund".
    EnergyGenerator::ModifyEnergy(GetHuntEntryCost(type), EntrySource(type) + "_refund");
    SaveToDisk("after giving back the hunt's energy");
    if (VexaUIManager* ui = GameUI()) ui->ToggleFade(false);
    // Lowered before the news goes out, so listeners that read it find no hunt. The screens get no
    // OnExitedHunt, as OnEnteredHunt never reached them.
    HuntState::huntActive = false;
    HuntState::HuntExited.Raise();
}

void HuntManager::SubscribeHuntListeners() {
    // The flag keeps adding and removing in pairs, so a repeated call neither doubles the handlers
    // nor removes them twice.
    if (_listening) return;
    _listening = true;
    Currencies::CurrencyModified.Add(this, &HuntManager::OnCurrencyModified);
    Minion::MinionDied.Add(this, &HuntManager::OnMinionDied);
    Minion::MinionCreated.Add(this, &HuntManager::OnMinionCreated);
}

void HuntManager::UnsubscribeHuntListeners() {
    if (!_listening) return;
    _listening = false;
    Currencies::CurrencyModified.Remove(this, &HuntManager::OnCurrencyModified);
    Minion::MinionDied.Remove(this, &HuntManager::OnMinionDied);
    Minion::MinionCreated.Remove(this, &HuntManager::OnMinionCreated);
}

void HuntManager::OnCurrencyModified(CurrencyType type, int amount) {
    // Only gains count, so spending never lowers the tally: gaining 5, spending 3 and gaining 2
    // leaves 7.
    if (amount <= 0 || !GameUtils::IsResource(type)) return;
    _collectedLoot[type] += amount;
    _unflushedLoot = true;
}

void HuntManager::OnMinionDied(Minion&) {
    ++_minionsDied;
}

// A minion hatched while the squad is out with the player joins him in its place of the squad's fan.
void HuntManager::OnMinionCreated(Minion& minion) {
    if (MinionManager* squad = MinionManager::Find()) squad->MoveMinionToPlayer(minion);
}

void HuntManager::MoveMinionsToPlayer() {
    if (MinionManager* squad = MinionManager::Find()) squad->MoveMinionsToPlayer();
}

void HuntManager::Update() {
    if (!_unflushedLoot) return;
    // The time runs only while loot waits, and further loot does not restart it. With frames of
    // 0.5 s the sums are 0.5, 1.0, 1.5 and 2.0, and the fourth frame saves.
    _sinceLootFlush += engine::Time::unscaledDeltaTime();
    if (_sinceLootFlush < kLootFlushInterval) return;
    FlushLoot();
}

// What the hunt brought in reaches the disk within a few seconds, so a game killed mid-hunt loses at most those.
void HuntManager::FlushLoot() {
    _unflushedLoot = false;
    _sinceLootFlush = 0.0f;
    SaveToDisk("with the hunt's loot");
}

void HuntManager::OnAllObjectivesCompleted() {
    // Completion is announced once per entry; EnterHunt clears the flag.
    if (_huntCompleted) return;
    _huntCompleted = true;
    HuntState::HuntCompleted.Raise(_activeHuntType);
    if (_screens != nullptr)
        _screens->ShowLeaveHuntProgress(Remote::HuntLeaveDelay(), _collectedLoot, _huntCompleted, true);
}

void HuntManager::ShowLeaveScreen(bool canStayInHunt) {
    if (_screens != nullptr) _screens->ShowLeaveScreen(_collectedLoot, _huntCompleted, canStayInHunt);
}

void HuntManager::OnLeaveHunt() {
    const Player* player = LevelPlayer();
    ShowLeaveScreen(player != nullptr && player->IsAlive());
}

void HuntManager::OnPlayerDeath() {
    // Three outcomes: an automatic revive at the level's spawn point, which does not use up the
    // single revive; the death pop-up while that revive is left; otherwise the leave screen
    // without the stay button.
    if (Remote::AutoReviveInHunt()) {
        Player* player = LevelPlayer();
        HuntLevel* level = _activeHuntLevel.Get();
        if (player == nullptr) return;
        if (level != nullptr) {
            // The direction is worked out before the teleport, while the player still lies where
            // he fell; afterwards the difference would be lost.
            const engine::Vector3 spawn = level->GetSpawnPoint();
            player->Teleport(spawn, spawn - player->transform().position(), false);
        }
        player->Revive();
        return;
    }
    if (_canRevive) {
        if (_screens != nullptr) _screens->ShowDeathPopup();
        return;
    }
    ShowLeaveScreen(false);
}

void HuntManager::OnRevive() {
    _canRevive = false;
    PlayerDeathHandoff::RestorePlayerToBase.Raise(false);
}

void HuntManager::LeaveHunt() {
    if (!HuntState::huntActive || IsLoading()) return;
    // Dropped first, so that nothing the teardown causes reaches the tallies reported below.
    UnsubscribeHuntListeners();
    // The player goes home before the squad is moved to him, and both are out before the level is
    // destroyed. The argument is true for going home and false for a revive.
    PlayerDeathHandoff::RestorePlayerToBase.Raise(true);
    MoveMinionsToPlayer();
    DestroyHuntLevel();
    HuntState::huntActive = false;
    // Everything the hunt brought in is on disk before the player plays on in the base.
    FlushLoot();
    if (_screens != nullptr) _screens->OnExitedHunt();
    HuntState::HuntExited.Raise();
    // The tallies are still whole here; they are reset by the next entry, not by leaving.
    AnalyticsEvents::LogHuntFinished(_activeHuntType, _huntCompleted, _collectedLoot, _minionsDied);
    AnalyticsEvents::LogResourceState();
}

void HuntManager::DestroyHuntLevel() {
    if (_objectiveTracker) {
        // The objectives let go of the camps and enemies before the level that holds those is
        // destroyed.
        _objectiveTracker->Dispose();
        _objectiveTracker.reset();
    }
    if (HuntLevel* level = _activeHuntLevel.Get()) engine::Object::Destroy(&level->sceneObject());
    _activeHuntLevel = nullptr;
}

void HuntManager::OnEnable() {
    PlayerDeathHandoff::PlayerDiedInHunt.Add(this, &HuntManager::OnPlayerDeath);
}

void HuntManager::OnDisable() {
    PlayerDeathHandoff::PlayerDiedInHunt.Remove(this, &HuntManager::OnPlayerDeath);
}

void HuntManager::OnDestroy() {
    // The flag lives outside this object; left up, it would make the next manager refuse every
    // entry.
    HuntState::huntActive = false;
    if (_objectiveTracker) {
        _objectiveTracker->Dispose();
        _objectiveTracker.reset();
    }
    UnsubscribeHuntListeners();
}

void HuntInfo::Reflect(engine::TypeBuilder<HuntInfo>& t) {
    t.Field("name", &HuntInfo::name)
        .Field("icon", &HuntInfo::icon)
        .Field("entryCost", &HuntInfo::entryCost)
        .Field("mainLoot", &HuntInfo::mainLoot)
        .Field("questToUnlock", &HuntInfo::questToUnlock);
}

void HuntManager::Reflect(engine::TypeBuilder<HuntManager>& t) {
    t.Field("_huntLevels", &HuntManager::_huntLevels).Field("_huntInfos", &HuntManager::_huntInfos);
}

namespace {
const engine::TypeRegistrar<HuntInfo> infoRegistrar("HuntInfo");
const engine::TypeRegistrar<HuntManager> registrar("HuntManager");
}  // namespace

}  // namespace vexa
