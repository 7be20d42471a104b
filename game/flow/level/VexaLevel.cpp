/*
 * Assembles the playable world from a player template and additively loaded scenes, and swaps the
 * raid scene as quests are claimed. Load makes the player and readies the quests, runs the base
 * and raid loads side by side, initialises what arrived and raises LevelReady; StartGame is a
 * separate call for afterwards. Scenes announce themselves through SceneLoaded, which fills
 * _vexaBaseScene and _raidScene. The raid index in the progress record decides which raid is
 * wanted, and _raidLoadRoutine marks a raid load under way.
 */
#include "game/flow/level/VexaLevel.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/bt/GlobalVariables.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/Save.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/cinematics/CinematicPlayer.h"
#include "game/actors/player/PlayerDeathHandoff.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/world/InfoPopoverTrigger.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/QuestSave.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/world/CurrencySourceFinder.h"
#include "game/progression/world/ObjectLocker.h"

namespace vexa {

engine::Event<> VexaLevel::LevelReady;

namespace {

const engine::ProcessReset reset{[] { VexaLevel::ResetForTests(); }};
const char* const kBaseScene = "__VexaBase";

void ScanAllGraphs() {
    if (engine::Pathfinder* pathfinder = engine::Pathfinder::Instance()) pathfinder->Scan();
}

bool IsZero(const engine::Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

}  // namespace

void VexaLevel::OnEnable() {
    VexaScene::SceneLoaded.Add(this, &VexaLevel::OnSceneLoaded);
    vexa::QuestManager::QuestClaimed.Add(this, &VexaLevel::OnQuestClaimed);
    PlayerDeathHandoff::RestorePlayerToBase.Add(this, &VexaLevel::RestorePlayerToBase);
    WorldObjectRegistry::ObjectLockerRegistered.Add(this, &VexaLevel::OnObjectLockerRegistered);
    // The finder holds a Ref instead of `this`, so a lookup after the level is gone yields null.
    // The second argument identifies the owner, which is how OnDisable removes this same finder.
    CurrencySources::SetFinder(
        [level = engine::Ref<VexaLevel>(this)](CurrencyType type) -> engine::Transform* {
            const VexaLevel* self = level.Get();
            return self != nullptr ? self->FindCurrencySource(type) : nullptr;
        },
        this);
}

void VexaLevel::OnDisable() {
    VexaScene::SceneLoaded.Remove(this, &VexaLevel::OnSceneLoaded);
    vexa::QuestManager::QuestClaimed.Remove(this, &VexaLevel::OnQuestClaimed);
    PlayerDeathHandoff::RestorePlayerToBase.Remove(this, &VexaLevel::RestorePlayerToBase);
    WorldObjectRegistry::ObjectLockerRegistered.Remove(this, &VexaLevel::OnObjectLockerRegistered);
    // The scene's objects go with it: a lookup left behind would answer for a world that is no longer there.
    CurrencySources::RemoveFinder(this);
}

engine::Transform* VexaLevel::FindCurrencySource(CurrencyType type) const {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return nullptr;
    const vexa::Player* player = _player.Get();
    // Without a player the distance is measured from the world origin.
    const engine::Vector3 from = player != nullptr ? player->transform().position() : engine::Vector3(0.0f);
    return CurrencySourceFinder::GetClosestCurrencySourceTransform(*registry, type, from);
}

// The record is kept through a Ref for the routines and quest callbacks that run long after this
// call.
engine::Routine VexaLevel::Load(GameProgressSave& save) {
    _save = save;
    co_await engine::NextFrame{};
    OnBeforeSceneLoad();
    _baseLoadRoutine = StartRoutine(LoadBaseScene());
    // CanLoadRaid depends on the index that OnBeforeSceneLoad has just brought up to date. The
    // handle is stored before the wait below, so LoadCompleted knows that a raid is expected.
    if (CanLoadRaid()) _raidLoadRoutine = StartRoutine(LoadRaidScene(false));
    co_await engine::WaitUntil([this] { return LoadCompleted(); });
    OnAfterSceneLoad();
    // Raised last, so listeners find the player, cameras and lockers already initialised.
    LevelReady.Raise();
}

// The order is fixed: the quests take the player as an argument, and the raid index is counted
// from the quests' claimed state.
void VexaLevel::OnBeforeSceneLoad() {
    CreatePlayer();
    if (vexa::QuestManager* quests = _questManager.Get()) {
        if (QuestSave* questSave = Save::Instance().GetData<QuestSave>()) quests->Init(_player.Get(), *questSave);
    }
    CheckUpdateRaidIndex();
}

void VexaLevel::CreatePlayer() {
    engine::Template* playerTemplate = _playerTemplate.Get();
    if (playerTemplate == nullptr) {
        engine::Log::Error("VexaLevel: no player template is set, so the game has no player.", this);
        return;
    }
    // The player is created under the level's own transform.
    engine::SceneObject* created = engine::Instantiate(*playerTemplate, &transform());
    _player = created != nullptr ? created->GetComponent<vexa::Player>() : nullptr;
    if (_player.IsNull()) engine::Log::Error("VexaLevel: the player template carries no Player.", this);
}

// The raid handle is empty when no load was begun, and LoadRaidScene empties it again when it
// finishes or finds no scene, so neither case holds the level back.
bool VexaLevel::LoadCompleted() const {
    // With no raid load begun, the base alone is needed.
    return IsBaseLoaded() && (!_raidLoadRoutine || IsRaidLoaded());
}

// Runs once the scenes are in. Navigation is scanned first, so that the player and the objects are
// set up over finished graphs.
void VexaLevel::OnAfterSceneLoad() {
    ScanAllGraphs();
    InitPlayer();
    vexa::CameraManager* cameras = _cameraManager.Get();
    if (cameras != nullptr && _player) cameras->Init(_player->transform());
    // Only the triggers registered by now: one that registers later keeps the activity it was placed with.
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) {
        // With `false`, only what was registered under this exact type is returned. The list is a
        // fresh copy, so the loop does not walk the registry's own storage.
        for (InfoPopoverTrigger* trigger : registry->Get<InfoPopoverTrigger>(false))
            trigger->Init();
        for (ObjectLocker* locker : registry->GetObjectLockers())
            locker->Init();
    }
    // From now on OnObjectLockerRegistered initialises lockers as they register.
    _lockersInitialized = true;
    // Stored as an engine::Object pointer for the behaviour trees; null if no player could be
    // made.
    engine::bt::GlobalVariables::Set("g_Player", static_cast<engine::Object*>(_player.Get()));
}

void VexaLevel::OnObjectLockerRegistered(engine::Component* component) {
    // A locker that registers during the load is left to the loop in OnAfterSceneLoad, which keeps
    // it from being initialised twice.
    if (!_lockersInitialized) return;
    if (auto* locker = dynamic_cast<ObjectLocker*>(component)) locker->Init();
}

// Every load starts the player at the base spawn point, whatever came before.
void VexaLevel::InitPlayer() {
    if (vexa::Player* player = _player.Get()) player->Init();
    RestorePlayerToBase(true);
}

engine::Routine VexaLevel::LoadBaseScene() {
    co_await engine::NextFrame{};
    engine::SceneManager::LoadSceneAsync(kBaseScene, engine::LoadSceneMode::Additive);
    co_await engine::WaitUntil([this] { return IsBaseLoaded(); });
    // Reached only when IsBaseLoaded holds, so the scene pointer is used without a test of its
    // own.
    if (GameProgressSave* save = _save.Get()) _vexaBaseScene->Init(save->GetBaseSave());
    _baseLoadRoutine = {};
}

// The flag is false in the first load, because OnAfterSceneLoad scans all graphs anyway. Raids
// that come later pass true and have their own ground added.
engine::Routine VexaLevel::LoadRaidScene(bool rescanNavigation) {
    co_await engine::NextFrame{};
    // The index is read after the frame's wait, so a change made in between is still taken into
    // account.
    const std::string name = GameUtils::GetRaidSceneNameByIndex(StoredRaidIndex());
    if (!GameUtils::IsSceneInBuild(name)) {
        // Nothing is loading any more: a handle left set would hold the level's load and the quests for ever.
        _raidLoadRoutine = {};
        co_return;
    }
    // Subscribed before the load begins, so the scene's announcement cannot be missed.
    if (rescanNavigation) VexaScene::SceneLoaded.Add(this, &VexaLevel::ScanSceneNavigation);
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    co_await engine::WaitUntil([this] { return IsRaidLoaded(); });
    if (GameProgressSave* save = _save.Get()) _raidScene->Init(save->GetRaidSave());
    // Marks the load as finished, which lets OnQuestClaimed begin another.
    _raidLoadRoutine = {};
}

// Replaces the raid behind the overlay: the player goes to the base, the old scene is unloaded,
// the new one is loaded, and the player goes to the new raid's spawn point.
engine::Routine VexaLevel::LoadNextRaidRoutine() {
    // The swap would show through a cut-scene that is still playing.
    co_await engine::WaitWhile([] { return CinematicPlayer::IsPlaying(); });
    SceneLoader* loader = SceneLoader::Instance();
    if (loader != nullptr) loader->RequestShowLoadingOverlay();
    // Takes the player off the raid's ground before that ground is unloaded.
    MovePlayerToSpawnPoint(LocationType::Base, false, false);
    if (vexa::RaidScene* old = _raidScene.Get()) {
        if (engine::Scene* scene = old->sceneObject().scene()) {
            auto unload = engine::SceneManager::UnloadSceneAsync(scene);
            if (unload) co_await unload;
        }
    }
    // Awaited in place instead of started separately, so the move below finds the new scene.
    co_await LoadRaidScene(true);
    MovePlayerToSpawnPoint(LocationType::Raid, false, false);
    if (loader != nullptr) loader->RequestHideLoadingOverlay();
}

// Sorts scenes by their actual type; a scene that is neither base nor raid is ignored.
void VexaLevel::OnSceneLoaded(vexa::VexaScene* scene) {
    if (scene == nullptr) return;
    if (auto* base = dynamic_cast<vexa::VexaBaseScene*>(scene)) {
        _vexaBaseScene = base;
    } else if (auto* raid = dynamic_cast<vexa::RaidScene*>(scene)) {
        _raidScene = raid;
    }
}

void VexaLevel::ScanSceneNavigation(vexa::VexaScene* scene) {
    // Works once per subscription: it removes itself on the first announcement, so later scenes
    // trigger no scan unless LoadRaidScene subscribes again.
    VexaScene::SceneLoaded.Remove(this, &VexaLevel::ScanSceneNavigation);
    if (scene == nullptr) return;
    StartRoutine(ScanAfterSceneBuilt(scene->GetGroundBounds()));
}

engine::Routine VexaLevel::ScanAfterSceneBuilt(engine::Bounds bounds) {
    // The root announces itself while its scene is still being built: its colliders join the physics world only as
    // they are enabled, so the graphs are read a frame later.
    co_await engine::NextFrame{};
    engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    if (pathfinder == nullptr) co_return;
    // Zero bounds mean the scene gave no ground area, so everything is scanned. Otherwise only the
    // graphs within the bounds are updated, which spares the rest of the world.
    if (IsZero(bounds.center) && IsZero(bounds.extents)) {
        pathfinder->Scan();
    } else {
        pathfinder->UpdateGraphs(bounds);
    }
    // Has the queued update carried out now instead of leaving it pending.
    pathfinder->FlushGraphUpdates();
}

// Compares the index before and after the claim. If it goes from 0 to 1 with a raid loaded, the
// scene is swapped; if it stays the same, a loaded raid is left alone.
void VexaLevel::OnQuestClaimed(QuestProcessor*) {
    const int before = StoredRaidIndex();
    CheckUpdateRaidIndex();
    if (!CanLoadRaid()) return;
    if (!IsRaidLoaded()) {
        // A raid load already under way brings the scene of the index it reads; a second one would load it twice.
        if (!_raidLoadRoutine) _raidLoadRoutine = StartRoutine(LoadRaidScene(true));
    } else if (StoredRaidIndex() != before) {
        ReloadRaidScene();
    }
}

void VexaLevel::ReloadRaidScene() {
    vexa::RaidScene* raid = _raidScene.Get();
    engine::Scene* scene = raid != nullptr ? raid->sceneObject().scene() : nullptr;
    const std::string wanted = GameUtils::GetRaidSceneNameByIndex(StoredRaidIndex());
    // Different indexes may lead to the same scene name, and then there is nothing to swap.
    if (scene != nullptr && scene->name() == wanted) return;
    // The stored handle also keeps a claim made during the swap, while no raid is loaded, from
    // starting a second load.
    _raidLoadRoutine = StartRoutine(LoadNextRaidRoutine());
}

// Counts the claimed quests among the remote list, starting from -1. With three ids listed and two
// claimed the index is 1; with none claimed it stays -1, meaning no raid. Only the number of
// claims matters, not their place in the list.
void VexaLevel::CheckUpdateRaidIndex() {
    GameProgressSave* save = _save.Get();
    vexa::QuestManager* quests = _questManager.Get();
    if (save == nullptr) return;
    int index = -1;
    if (quests != nullptr) {
        for (const std::string& id : Remote::RaidLoadQuestIds()) {
            if (quests->IsQuestClaimed(id)) ++index;
        }
    }
    // Writes only on a change, so the record is not touched at each claim.
    if (index != save->RaidIndex()) save->SetRaidIndex(index);
}

bool VexaLevel::CanLoadRaid() const {
    const int index = StoredRaidIndex();
    // The sign is tested first, so no scene name is requested for -1.
    return index >= 0 && GameUtils::IsSceneInBuild(GameUtils::GetRaidSceneNameByIndex(index));
}

int VexaLevel::StoredRaidIndex() const {
    const GameProgressSave* save = _save.Get();
    return save != nullptr ? save->RaidIndex() : -1;
}

// The load-time breakable and the unique-item duplicates join here, before the quests, as those parts are built.
void VexaLevel::StartGame() {
    // Both steps come before the quests start, so the quests begin with the breakable already hit
    // and the duplicate items taken back.
    DestroyBreakableOnLoad();
    CheckRemoveUniqueItemDuplicates();
    if (vexa::QuestManager* quests = _questManager.Get()) quests->StartGame();
}

void VexaLevel::DestroyBreakableOnLoad() {
    // One hit that no health survives; a breakable the player could not break yet refuses it and stays.
    if (BreakableObject* breakable = _simpleBreakableOnLoad.Get())
        breakable->TakeDamage(AttackInfo(std::numeric_limits<int>::max(), &transform(), 1.0f));
}

void VexaLevel::CheckRemoveUniqueItemDuplicates() {
    // A quest item whose building is already up was handed out twice (an old save, a cloud copy): take it back.
    static constexpr std::pair<BuildingType, CurrencyType> kQuestItems[] = {
        {BuildingType::Ptero, CurrencyType::PteroKey},
        {BuildingType::Bridge2, CurrencyType::Crank},
        {BuildingType::MutagenGenerator, CurrencyType::Fertilizer},
        {BuildingType::Snake, CurrencyType::Fruit},
        {BuildingType::MutagenConverter, CurrencyType::Lever},
        {BuildingType::FarmerBunker, CurrencyType::Valve},
    };
    for (const auto& [building, item] : kQuestItems) {
        const Building* built = BuildingManager::GetBuilding(building);
        // Level 0 counts as not built, so the player keeps the item still needed for it.
        if (built != nullptr && built->Level() > 0) ResetCurrency(item);
    }
    // An index of 5 keeps the tape; 6 is the first that removes it.
    if (vexa::Player::BreakPowerIndex() > 5) ResetCurrency(CurrencyType::Tape);
}

// Takes away the whole amount held: a count of 3 is logged and applied as a change of -3.
void VexaLevel::ResetCurrency(CurrencyType type) {
    const int count = Currencies::Get(type);
    AnalyticsEvents::LogCurrencyModified(type, -count, "removed_unique_duplicates");
    Currencies::ModifyCurrency(type, -count, true);
}

// Also called through the PlayerDeathHandoff event. The player is revived either way; the flag
// decides only whether a move to the base comes first.
void VexaLevel::RestorePlayerToBase(bool moveToSpawnPos) {
    if (moveToSpawnPos) MovePlayerToSpawnPoint(LocationType::Base, false, true);
    if (vexa::Player* player = _player.Get()) player->Revive();
}

// Picks the provider by location, with the base for anything other than hunt or raid. If there is
// no player or the chosen place is not there, the player stays put.
void VexaLevel::MovePlayerToSpawnPoint(LocationType type, bool showTeleportEffect, bool useTargetTransformRotation) {
    vexa::Player* player = _player.Get();
    if (player == nullptr) return;
    const ISpawnPointProvider* provider = nullptr;
    switch (type) {
        case LocationType::Hunt:
            provider = _huntManager ? _huntManager->ActiveHuntLevel() : nullptr;
            break;
        case LocationType::Raid:
            provider = _raidScene.Get();
            break;
        default:
            provider = _vexaBaseScene.Get();
            break;
    }
    if (provider == nullptr) return;
    engine::Transform& body = player->transform();
    const engine::Vector3 position = provider->GetSpawnPoint();
    // Worked out before the teleport changes the body's position. Without the target's rotation
    // the player faces the way travelled: from (0, 0, 0) to (3, 0, 4) the direction is (3, 0, 4),
    // not normalised.
    const engine::Vector3 direction =
        useTargetTransformRotation ? provider->GetSpawnPointForward() : position - body.position();
    player->Teleport(position, direction, showTeleportEffect);
}

// Exposes the members set from outside by name; the player, the scenes and the progress record are
// filled in during the load and are left out.
void VexaLevel::Reflect(engine::TypeBuilder<VexaLevel>& t) {
    t.Field("_playerTemplate", &VexaLevel::_playerTemplate)
        .Field("_cameraManager", &VexaLevel::_cameraManager)
        .Field("_questManager", &VexaLevel::_questManager)
        .Field("_simpleBreakableOnLoad", &VexaLevel::_simpleBreakableOnLoad)
        .Field("_huntManager", &VexaLevel::_huntManager);
}

namespace {
// Registers the level type under this name during static initialisation.
const engine::TypeRegistrar<VexaLevel> registrar("VexaLevel");
}

}  // namespace vexa
