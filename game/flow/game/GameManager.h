// The game scene's manager and the provider behind `The`: runs the game's load (online services, the updatables,
// the interface, the level, music, the cloud save) behind the loading overlay, drives each frame with the
// autosave, and saves when the application loses focus or quits.
#pragma once

#include <memory>
#include <vector>

#include "backend/cloudsave/CloudSaveInitializer.h"
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/core/CoreSceneManager.h"
#include "framework/core/IServiceProvider.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/GameResources.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/services/IVexaServicesProvider.h"
#include "game/core/ui/FloatingWorldTextsManager.h"
#include "game/core/ui/UiSoundsProviderForT1.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/flow/game/GameRebootService.h"
#include "game/flow/game/GameSettings.h"
#include "game/flow/game/KorvelWrapper.h"
#include "game/flow/level/VexaLevel.h"
#include "game/flow/publishing/RateAppChecker.h"
#include "game/ui/popups/cloudsave/CloudSavePrompts.h"

namespace vexa {

class QuestProcessor;
class QuestManager;

// Other code reaches the scene's parts through the accessors below, which return plain pointers
// without ownership. What they return can be null during the load, so callers must test before
// use.
class GameManager : public CoreSceneManager, public IServiceProvider, public IVexaServicesProvider {
public:
    // Handed to OnlineServices::Initialize at the start of the load.
    static constexpr const char* Environment = "production";

    GameManager();
    ~GameManager() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    void Load() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    ILevelServices* Level() const override { return _level.Get(); }
    ICloudSaveService* CloudSaveService() const override;
    GameResources* Resources() const override { return _gameResources.Get(); }
    vexa::PoolSystem* PoolSystem() const override { return _poolSystem.Get(); }
    // The interface's; none before the interface is made.
    UIOffscreenPointersManager* PointersManager() const override;
    vexa::FloatingUITextManager* FloatingUITextManager() const override;
    vexa::FloatingWorldTextsManager* FloatingWorldTextsManager() const override {
        return _floatingWorldTextsManager.Get();
    }

    vexa::UIManager* UIManager() const override { return _uiManager.Get(); }
    // The interface asks for a mutable manager from a const method. The cast is valid as long as
    // the manager was not itself created const.
    vexa::CoreSceneManager* CoreSceneManager() const override { return const_cast<GameManager*>(this); }
    // Comes from the level, so it is null without one.
    vexa::BaseCameraManager* BaseCameraManager() const override;
    // Null until Load has run.
    IGameSettings* GameSettings() const override { return _gameSettings.get(); }
    std::int64_t LocalTimestamp() const override;
    std::int64_t ServerTimestamp() const override;

    bool gameStarted() const { return _gameStarted; }
    // Empty until the online services have finished starting.
    const std::vector<std::unique_ptr<IUpdatable>>& updatables() const { return _updatables; }
    // Borrowed from the list above; null until LoadGame has made it.
    AnalyticsEvents* analyticsEvents() const { return _analyticsEvents; }
    // Seconds left until an autosave is allowed. It can rest slightly below zero while there is
    // nothing to save.
    float autosaveTimer() const { return _autosaveTimer; }
    // Tells that the initializer was made, not that a connection exists.
    bool cloudSaveStarted() const { return _cloudSaveInitializer != nullptr; }
    CloudSaveInitializer* cloudSaveInitializer() const { return _cloudSaveInitializer.get(); }

    static void Reflect(engine::TypeBuilder<GameManager>& t);

private:
    // Started once by Load and suspended across frames, so members it sets later may still be
    // empty in other calls.
    engine::Routine LoadGame();
    void InitUIManager();
    void SaveToDisk();
    void OnLevelReady();
    // The quest itself is not looked at; any progress counts.
    void OnQuestProgressed(QuestProcessor* quest);
    // Accepts a null quest manager, which is what a missing level yields.
    void StartCloudSave(QuestManager* questManager);
    // Hands the screens that need them the services of this load (the cloud save's among them).
    void ConstructScreens();

    // LoadGame instantiates this template and keeps the copy's component in _uiManager.
    engine::Ref<engine::Template> _uiManagerTemplate;
    engine::Ref<vexa::PoolSystem> _poolSystem;
    engine::Ref<UiSoundsProviderForT1> _uiSoundsProviderForT1;
    engine::Ref<GameResources> _gameResources;
    engine::Ref<RateAppChecker> _rateAppChecker;
    engine::Ref<vexa::FloatingWorldTextsManager> _floatingWorldTextsManager;
    engine::Ref<VexaLevel> _level;
    std::unique_ptr<vexa::GameSettings> _gameSettings;
    engine::Ref<VexaUIManager> _uiManager;
    // Set once the world is loaded and never cleared, as a guard for each write to disk made by
    // this class.
    bool _gameStarted = false;
    // Progress was reported since the last autosave. Only an autosave clears it, not the save on
    // focus loss.
    bool _dirtyAutosave = false;
    float _autosaveTimer = 0.0f;
    std::unique_ptr<GameRebootService> _gameRebootService;
    std::unique_ptr<CloudSavePrompts> _cloudSavePrompts;
    // Null until StartCloudSave, which must have filled _cloudSavePrompts first.
    std::unique_ptr<CloudSaveInitializer> _cloudSaveInitializer;
    // Owns the updatables and runs them in the order they were added.
    std::vector<std::unique_ptr<IUpdatable>> _updatables;
    std::unique_ptr<KorvelWrapper> _korvelWrapper;
    // Not owned: points into _updatables, so it must not be used once that list is gone.
    AnalyticsEvents* _analyticsEvents = nullptr;
};

}  // namespace vexa
