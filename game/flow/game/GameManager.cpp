/*
 * Builds the running game in two stages and then keeps it going. Load makes the parts that need no
 * waiting, publishes this object through `The` and starts LoadGame, a routine that spans many
 * frames and makes the updatables, interface, world and cloud save in that order. GameUpdate and
 * the application callbacks may run while that routine is suspended, so they check _gameStarted or
 * test for null. Quest progress only marks the store dirty, and GameUpdate does the writing when
 * its timer allows. The accessors forward to the level or the interface and answer null while
 * those are absent.
 */
#include "game/flow/game/GameManager.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/IAmbienceSourcePlayer.h"
#include "audio/Modules/Players/IMusicPlayer.h"
#include "backend/core/ServerRecord.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/BaseCameraManager.h"
#include "framework/core/SceneLoader.h"
#include "framework/core/ServerTime.h"
#include "framework/save/RecordRef.h"
#include "framework/save/Save.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/SettingsSave.h"
#include "game/core/services/The.h"
#include "game/core/world/UniqueObjectsManager.h"
#include "game/flow/game/OnlineServices.h"
#include "game/flow/startup/CloudSaveVersioning.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/progression/conditions/ConditionSubscriber.h"
#include "game/progression/powerups/PowerUpManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/panels/UISettingsPanel.h"
#include "publishing/Korvel.h"

namespace vexa {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Load() {
    // Starts with a full interval, so the first autosave cannot come sooner than that after the
    // load.
    _autosaveTimer = static_cast<float>(Remote::AutosaveTimer());
    // The wrapper and the reboot service must exist before LoadGame gets to StartCloudSave, which
    // dereferences both.
    _korvelWrapper = std::make_unique<KorvelWrapper>();
    _gameRebootService = std::make_unique<GameRebootService>(SceneLoader::Instance());
    // Rules left waiting by a previous load of the game scene would call back into objects that are gone.
    ConditionSubscriber::Reset();

    // Read through the store each time, so the answers follow the player's later changes and the store's reloads.
    RecordRef<SettingsSave> settings(Save::Instance().GetData<SettingsSave>());
    // Each check copies the record reference, not the values. A missing record short-circuits to
    // true, so with no settings record music, sounds and haptics all count as on.
    _gameSettings = std::make_unique<vexa::GameSettings>(
        [settings] { return settings.Get() == nullptr || settings.Get()->Music(); },
        [settings] { return settings.Get() == nullptr || settings.Get()->Sounds(); },
        [settings] { return settings.Get() == nullptr || settings.Get()->Haptics(); });

    // Comes before the routine, because the load and what it creates look services up through
    // `The`.
    The::Init(this);
    StartRoutine(LoadGame());
}

// Suspends several times, so other callbacks run between its steps. The order matters: the
// updatables come before the level, the level before the interface is initialised, and the cloud
// save before the screens that receive it.
engine::Routine GameManager::LoadGame() {
    SceneLoader* loader = SceneLoader::Instance();
    if (loader != nullptr) loader->RequestShowLoadingOverlay();
    // A failure of the online services is no reason to keep the player out of the game.
    engine::Task<> online = OnlineServices::Initialize(Environment);
    // Asks only whether the task has finished; its outcome is not read here. The lambda holds its
    // own copy of the task.
    co_await engine::WaitUntil([online] { return online.IsCompleted(); });

    Save& save = Save::Instance();
    GameProgressSave* progress = save.GetData<GameProgressSave>();
    // Done before the level load below, so the manager already has the progress record when the
    // world's scenes arrive.
    if (progress != nullptr) UniqueObjectsManager::Instance().Init(*progress);
    _updatables.push_back(std::make_unique<EnergyGenerator>());
    _updatables.push_back(std::make_unique<PowerUpManager>());
    auto analytics = std::make_unique<AnalyticsEvents>();
    AnalyticsEvents::SetLocationSource([] { return PlayerLocator::CurrentLocationName(); });
    // The plain pointer is taken before the move, which leaves `analytics` empty. The list owns
    // the object from then on, and growing the list moves only the owning pointers, so this
    // address stays valid.
    _analyticsEvents = analytics.get();
    _updatables.push_back(std::move(analytics));
    if (engine::Template* uiTemplate = _uiManagerTemplate.Get()) {
        engine::SceneObject* ui = engine::Instantiate(*uiTemplate);
        // May end up null if the copy fails or carries no VexaUIManager. The load goes on
        // regardless, and each later use tests for it.
        _uiManager = ui != nullptr ? ui->GetComponent<VexaUIManager>() : nullptr;
    }
    if (_uiManager.IsNull()) engine::Log::Error("GameManager: no interface manager could be made.", this);
    VexaLevel* level = _level.Get();
    if (level != nullptr && progress != nullptr) {
        // Returns after the level has raised LevelReady, so OnLevelReady has by then given the
        // pointers their cameras, ahead of InitUIManager.
        co_await level->Load(*progress);
    } else {
        engine::Log::Error("GameManager: without a level and a progress record there is no world to play in.", this);
    }

    InitUIManager();
    if (RateAppChecker* checker = _rateAppChecker.Get()) {
        if (GeneralSave* general = save.GetData<GeneralSave>()) checker->Init(*general);
    }
    // Opens the autosave and the save on focus loss. Until this point neither writes, so leaving
    // the game in the middle of a load does not store a half-built state.
    _gameStarted = true;
    // The publishing SDK is told the load time here once it takes it.
    if (level != nullptr) level->StartGame();
    // Needs no null test: the pointer was set earlier in this routine.
    _analyticsEvents->SendPlayerState();
    _analyticsEvents->SendResourceState();
    if (Audio* audio = Audio::Instance()) {
        if (IMusicPlayer* music = audio->MusicPlayer()) music->ApplyMusic("Gameplay", 1.0f, 1.0f, 0.1f, true);
        if (IAmbienceSourcePlayer* ambience = audio->AmbienceSourcePlayer()) ambience->ApplyAmbience("Default");
    }
    // Lets the frame in which the game started run to its end before the overlay is lifted.
    co_await engine::EndOfFrame{};

    if (loader != nullptr) loader->RequestHideLoadingOverlay();
    // The result is dropped on purpose: the call itself brings the manager into being, which a
    // reboot had reset.
    AchievementManager::Instance();
    // Must precede ConstructScreens, which hands out the initializer made here and would otherwise
    // pass null.
    StartCloudSave(level != nullptr ? level->QuestManager() : nullptr);
    ConstructScreens();
}

// Does nothing without an interface or a settings panel. The cloud-save switch is passed as a
// function, so the panel can ask the remote value again whenever it needs it.
void GameManager::ConstructScreens() {
    VexaUIManager* ui = _uiManager.Get();
    UISettingsPanel* settings = ui != nullptr ? ui->GetPanel<UISettingsPanel>() : nullptr;
    if (settings == nullptr) return;
    settings->Construct([] { return Remote::CloudSaveSettings().IsCloudSaveEnabled(); }, _cloudSaveInitializer.get(),
                        Save::Instance(), *_gameRebootService);
}

// Builds the options first and the initializer last, since the initializer takes the prompts, the
// reboot service and the wrapper by reference. Both the interface and the quest manager may be
// null here.
void GameManager::StartCloudSave(QuestManager* questManager) {
    _cloudSavePrompts = std::make_unique<CloudSavePrompts>(_uiManager.Get(), questManager);
    // Without a server record the built-in endpoint stands; without a connection the flow ends at once and the
    // uploads stay held, so nothing local is touched.
    const ServerRecord* record = The::ServerRecordAs<ServerRecord>();
    const ServerConfigRecord* config = record != nullptr ? record->Config() : nullptr;
    CloudSaveInitializer::Options options;
    options.appVersion = engine::Application::version();
    options.uploadInterval = Remote::CloudSaveSettings().CloudSaveUploadInterval();
    // Stateless over the version record, so one serves every load of the game scene.
    static CloudSaveVersioning versioning;
    options.saveVersioning = &versioning;
    // Captures the analytics pointer by value instead of `this`. The object behind it belongs to
    // _updatables, so the callback relies on that list staying in place.
    options.onSessionLogin = [analytics = _analyticsEvents](ISessionService& session) {
        if (analytics != nullptr) analytics->LogSessionLogin(&session);
    };
    // The views are copied into strings that own their text before they are passed on.
    options.sendEvent = [](std::string_view name, std::string_view context) {
        Korvel::SendEvent(std::string(name), std::string(context));
    };
    // The options are moved from here and must not be read afterwards.
    _cloudSaveInitializer = std::make_unique<CloudSaveInitializer>(
        Save::Instance(), *_gameRebootService, *_korvelWrapper, *_cloudSavePrompts,
        config != nullptr ? ServerEndpoint::From(*config) : ServerEndpoint{}, std::move(options));
    _cloudSaveInitializer->InitializeService();
    _cloudSaveInitializer->StartCloudFlow();
}

// Runs after the level load because the interface camera is obtained through the level. Without a
// level the camera is passed as null.
void GameManager::InitUIManager() {
    VexaUIManager* ui = _uiManager.Get();
    if (ui == nullptr) return;
    vexa::BaseCameraManager* cameras = BaseCameraManager();
    // The callback receives whichever panel was shown; the cast lets only a gameplay panel be set
    // up and ignores other kinds.
    ui->Init(cameras != nullptr ? cameras->UI() : nullptr, ui->Currencies(), _uiSoundsProviderForT1.Get(),
             typeid(UIGameplayPanel), [](Panel& shown) {
                 if (auto* gameplay = dynamic_cast<UIGameplayPanel*>(&shown)) gameplay->Setup();
             });
}

void GameManager::GameUpdate(float deltaTime, float unscaledDeltaTime) {
    vexa::CoreSceneManager::GameUpdate(deltaTime, unscaledDeltaTime);
    // The remote switch turns off the autosave only: the clock and the updatables run on.
    if (Remote::Autosave()) {
        // The timer stops once it reaches zero or just below and restarts only with an autosave.
        // With an interval of 30 seconds, progress made at second 12 is written at about second
        // 30, while progress first made at second 50 is written on the next update.
        if (_autosaveTimer > 0.0f) _autosaveTimer -= deltaTime;
        if (_gameStarted && _dirtyAutosave && _autosaveTimer <= 0.0f) {
            // Cleared before the write, so the flag afterwards stands only for progress reported
            // later.
            _dirtyAutosave = false;
            _autosaveTimer = static_cast<float>(Remote::AutosaveTimer());
            SaveToDisk();
        }
    }
    // Empty until the online services have finished, so early frames pass straight through. The
    // updatables get the scaled frame time, not the unscaled one.
    for (const auto& updatable : _updatables)
        updatable->GameUpdate(deltaTime);
}

// Shared by the autosave and the focus callback. A failure is logged and the game plays on.
void GameManager::SaveToDisk() {
    auto saved = Save::Instance().ForceSaveToDisk();
    if (!saved) engine::Log::Error("GameManager: the progress could not be saved: " + saved.error().message, this);
}

// Each subscription here needs its match in OnDisable, or the events would go on calling an object
// that is no longer active.
void GameManager::OnEnable() {
    VexaLevel::LevelReady.Add(this, &GameManager::OnLevelReady);
    QuestManager::QuestProgressed.Add(this, &GameManager::OnQuestProgressed);
}

void GameManager::OnDisable() {
    VexaLevel::LevelReady.Remove(this, &GameManager::OnLevelReady);
    QuestManager::QuestProgressed.Remove(this, &GameManager::OnQuestProgressed);
}

void GameManager::OnDestroy() {
    // Null when the scene goes before LoadGame has reached the cloud save.
    if (_cloudSaveInitializer) _cloudSaveInitializer->Dispose();
}

UIOffscreenPointersManager* GameManager::PointersManager() const {
    const VexaUIManager* ui = _uiManager.Get();
    return ui != nullptr ? ui->OffscreenPointers() : nullptr;
}

// Raised by the level at the end of its load. Returns quietly when the interface or the cameras
// are missing.
void GameManager::OnLevelReady() {
    UIOffscreenPointersManager* pointers = PointersManager();
    const VexaLevel* level = _level.Get();
    const vexa::BaseCameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (pointers == nullptr || cameras == nullptr) return;
    pointers->Init(cameras->Main(), cameras->UI());
}

// Only sets the flag, so ten quest steps within one interval cost one write.
void GameManager::OnQuestProgressed(QuestProcessor*) {
    _dirtyAutosave = true;
}

// Acts on losing focus only. The save and the analytics have separate guards: during a load the
// analytics object can already exist while saving is still barred.
void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    if (_gameStarted) SaveToDisk();
    if (_analyticsEvents != nullptr) {
        _analyticsEvents->SendPlayerState();
        _analyticsEvents->FlushResources();
    }
}

// Takes the focus-loss path, so a quit that follows a loss of focus saves and sends again.
void GameManager::OnApplicationQuit() {
    OnApplicationFocus(false);
}

// Null until StartCloudSave has made the initializer.
ICloudSaveService* GameManager::CloudSaveService() const {
    return _cloudSaveInitializer ? _cloudSaveInitializer->cloudSaveService() : nullptr;
}

vexa::FloatingUITextManager* GameManager::FloatingUITextManager() const {
    VexaUIManager* ui = _uiManager.Get();
    return ui != nullptr ? ui->FloatingUIText() : nullptr;
}

vexa::BaseCameraManager* GameManager::BaseCameraManager() const {
    VexaLevel* level = _level.Get();
    return level != nullptr ? level->CameraManager() : nullptr;
}

// Reads the device's wall clock in Unix seconds; ServerTimestamp asks ServerTime instead, so the
// two can differ.
std::int64_t GameManager::LocalTimestamp() const {
    return engine::Engine::Instance().wallClock().UnixSeconds();
}

std::int64_t GameManager::ServerTimestamp() const {
    return ServerTime::Now();
}

// Lists the members that are set from outside by name. Those the load fills itself, such as
// _uiManager, stay out.
void GameManager::Reflect(engine::TypeBuilder<GameManager>& t) {
    t.Field("_uiManagerTemplate", &GameManager::_uiManagerTemplate)
        .Field("_poolSystem", &GameManager::_poolSystem)
        .Field("_uiSoundsProviderForT1", &GameManager::_uiSoundsProviderForT1)
        .Field("_gameResources", &GameManager::_gameResources)
        .Field("_rateAppChecker", &GameManager::_rateAppChecker)
        .Field("_floatingWorldTextsManager", &GameManager::_floatingWorldTextsManager)
        .Field("_level", &GameManager::_level);
}

namespace {
// Its constructor runs during static initialisation and registers the type under this name.
const engine::TypeRegistrar<GameManager> registrar("GameManager");
}

}  // namespace vexa
