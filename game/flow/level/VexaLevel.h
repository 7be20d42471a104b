// The game scene's level: builds the playable world when the game loads (the player, the base scene and the earned
// raid scene next to the game scene, the navigation, the player's spawn), clears what an old save left behind when
// the game starts, and swaps the raid scene as quests are claimed. Every other part reaches the player, the managers
// and the scene roots through it, and while its scene is loaded it answers the game's currency-source lookup.
#pragma once

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/save/RecordRef.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/LocationType.h"
#include "game/core/level/RaidScene.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/types/CurrencyType.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/progression/quests/QuestManager.h"

namespace vexa {

class BreakableObject;
class QuestProcessor;

class VexaLevel : public engine::Component, public ILevelServices {
public:
    // Raised once, at the end of Load.
    static engine::Event<> LevelReady;

    void OnEnable() override;
    void OnDisable() override;

    // Runs across frames; the game manager waits for its end. The record must outlive the level.
    engine::Routine Load(GameProgressSave& save);
    // Once, after Load and the interface are done.
    void StartGame();

    // Sends the player home (on a death outside a hunt, leaving a hunt) or revives him where he stands.
    void RestorePlayerToBase(bool moveToSpawnPos);
    // The location must be loaded; an absent one leaves the player where he is.
    void MovePlayerToSpawnPoint(LocationType type, bool showTeleportEffect, bool useTargetTransformRotation);

    // While the base or a raid scene is loading (or a raid scene is being swapped).
    bool IsLoading() const override {
        return static_cast<bool>(_baseLoadRoutine) || static_cast<bool>(_raidLoadRoutine);
    }
    // A root whose scene has been unloaded counts as not loaded.
    bool IsBaseLoaded() const { return _vexaBaseScene.Get() != nullptr; }
    bool IsRaidLoaded() const { return _raidScene.Get() != nullptr; }

    VexaLevel* Level() const override { return const_cast<VexaLevel*>(this); }
    vexa::Player* Player() const override { return _player.Get(); }
    vexa::CameraManager* CameraManager() const override { return _cameraManager.Get(); }
    vexa::QuestManager* QuestManager() const override { return _questManager.Get(); }
    vexa::VexaBaseScene* VexaBaseScene() const override { return _vexaBaseScene.Get(); }
    vexa::RaidScene* RaidScene() const override { return _raidScene.Get(); }
    vexa::HuntManager* HuntManager() const override { return _huntManager.Get(); }

    static void ResetForTests() { LevelReady.Clear(); }
    static void Reflect(engine::TypeBuilder<VexaLevel>& t);

private:
    // The game's currency-source lookup over this scene's world, measured from the player.
    engine::Transform* FindCurrencySource(CurrencyType type) const;
    void OnBeforeSceneLoad();
    void CreatePlayer();
    void OnAfterSceneLoad();
    void InitPlayer();
    bool LoadCompleted() const;

    engine::Routine LoadBaseScene();
    engine::Routine LoadRaidScene(bool rescanNavigation);
    engine::Routine LoadNextRaidRoutine();
    engine::Routine ScanAfterSceneBuilt(engine::Bounds bounds);

    void OnSceneLoaded(vexa::VexaScene* scene);
    void OnQuestClaimed(QuestProcessor* quest);
    // A locker that wakes once the level has loaded (a raid scene swapped in) is set up at once.
    void OnObjectLockerRegistered(engine::Component* locker);
    void ScanSceneNavigation(vexa::VexaScene* scene);
    void CheckUpdateRaidIndex();
    bool CanLoadRaid() const;
    void ReloadRaidScene();
    int StoredRaidIndex() const;
    void DestroyBreakableOnLoad();
    void CheckRemoveUniqueItemDuplicates();
    void ResetCurrency(CurrencyType type);

    engine::Ref<engine::Template> _playerTemplate;
    engine::Ref<vexa::CameraManager> _cameraManager;
    engine::Ref<vexa::QuestManager> _questManager;
    engine::Ref<BreakableObject> _simpleBreakableOnLoad;
    engine::Ref<vexa::HuntManager> _huntManager;
    engine::Ref<vexa::Player> _player;
    engine::Ref<vexa::VexaBaseScene> _vexaBaseScene;
    engine::Ref<vexa::RaidScene> _raidScene;
    RecordRef<GameProgressSave> _save;
    engine::RoutineHandle _baseLoadRoutine;
    engine::RoutineHandle _raidLoadRoutine;
    bool _lockersInitialized = false;
};

}  // namespace vexa
