// The game scene's load in its order behind the overlay, the autosave and the saves on focus loss and quit.
#include "game/flow/game/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/Time.h"
#include "framework/core/GameTime.h"
#include "framework/core/SceneLoader.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/SettingsSave.h"
#include "game/core/services/The.h"
#include "game/flow/game/OnlineServices.h"
#include "game/progression/buildings/BuildingLevelCondition.h"
#include "game/progression/conditions/ConditionSubscriber.h"
#include "game/progression/powerups/PowerUpManager.h"
#include "tests/game/flow/level/LevelFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// Objects 1 and 2 come from the fixture's scene; kManager adds objects 4 and 5 behind them, hence
// its leading comma.
constexpr const char* kLevelFields =
    R"({"_playerTemplate": {"template": "templates/player/Player.json"}, "_questManager": {"object": 2, "component": "QuestManager"}})";
constexpr const char* kManager = R"(,
    {"id": 4, "name": "GameManager", "components": [{"type": "GameManager", "fields": {
        "_level": {"object": 1, "component": "VexaLevel"}, "_rateAppChecker": {"object": 5, "component": "RateAppChecker"}}}]},
    {"id": 5, "name": "RateAppChecker", "components": [{"type": "RateAppChecker"}]})";

// Loads a game scene whose online services finish only when a test says so. That lets a test stop
// the load at a known point, look at it, and then let it run on.
class GameManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // SetUp can run several times on one fixture object, as the table of autosave cases does,
        // so the members left over from the previous round are reset here. A completed source in
        // particular has to be replaced, or the next load would not be held.
        online = engine::TaskCompletionSource<>();
        steps.clear();
        manager = nullptr;
        loader = engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
        engine::SceneObject* audioObject = engine::SceneObject::Create("Audio");
        auto* audio = audioObject->AddComponent<Audio>();
        music = audioObject->AddComponent<MusicPlayer>();
        gameplayClip = std::move(*engine::AudioClip::Create("gameplay", std::vector<float>(4800, 0.1f), 1, 48000));
        music->_ClipMap.Set("Gameplay", gameplayClip.get());
        audio->SetMusicPlayerModule(music);
        OnlineServices::SetInitializer([this](const std::string& environment) {
            environment_ = environment;
            Record("online services begun");
            // The load waits on this task. It stays pending until a test calls SetResult or
            // SetException on the source.
            return online.Task();
        });
    }
    // Loads the scene and finds its manager but does not wait for the load to finish; RunLoad does
    // that, and needs the online source completed, before or during its frames.
    void StartGameScene() {
        LoadGameScene(kLevelFields, kManager);
        for (engine::SceneObject* root : level->sceneObject().scene()->GetRootObjects()) {
            if (root->name() == "GameManager") manager = root->GetComponent<GameManager>();
        }
        ASSERT_NE(manager, nullptr);
    }
    // Keeps only the first sighting of a step. Observers can therefore report a lasting state on
    // every frame, and the list still reads as the order in which the steps first appeared.
    void Record(const std::string& step) {
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
    }
    // Runs frames until the game has started and the cloud save is built.
    void RunLoad() {
        ASSERT_TRUE(PollUntil(
            "the cloud save has started", [this] { return manager->cloudSaveStarted(); }, Poll::Frames(120)));
        // The cloud save is the later of the two steps, so once it has started the game must have
        // started as well.
        ASSERT_TRUE(manager->gameStarted());
    }
    void RunFor(double seconds, double frame) {
        // The small margin stops rounding from adding a frame: ten steps of 0.1 add up to slightly
        // less than 1.0 and would otherwise allow an eleventh. RunFor(2.0, 0.25) runs eight
        // frames.
        for (double t = 0.0; t < seconds - 1e-9; t += frame)
            Tick(frame);
    }
    // Whether the player record with the marker break power has reached the preference store.
    bool MarkerWritten() const {
        // Searches the stored JSON text itself, so the match relies on the field being written
        // without a space after the colon. A missing record counts as not written.
        auto it = store->entries().find("PLAYER_SAVE");
        return it != store->entries().end() &&
               std::get<std::string>(it->second).find("\"_breakPower\":77") != std::string::npos;
    }
    // Changes the record in memory only. It does not count as progress for the autosave, so the
    // marker reaches the store only if something else causes a save.
    static void SetMarker() { Save::Instance().GetData<PlayerSave>()->SetBreakPower(77); }

    SceneLoader* loader = nullptr;
    GameManager* manager = nullptr;
    MusicPlayer* music = nullptr;
    std::unique_ptr<engine::AudioClip> gameplayClip;
    engine::TaskCompletionSource<> online;
    std::string environment_;
    std::vector<std::string> steps;
};

// A rule left waiting by an earlier load would call back into objects that are gone.
TEST_F(GameManagerTest, ALoadDropsTheUnlockRulesLeftWaitingBeforeIt) {
    BuildingLevelCondition waiting;  // its building is not registered, so it waits
    int calls = 0;
    ConditionSubscriber::SubscribeToCondition(&waiting, [&calls] { ++calls; });
    ASSERT_EQ(ConditionSubscriber::PendingCount(), 1);
    StartGameScene();
    // The online services are still pending here, so the rule was dropped before the load got past
    // them. The count of calls shows that it was discarded, not fulfilled.
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameManagerTest, TheLoadRunsInItsOrderBehindTheOverlay) {
    // This step is reported by the event itself, during the frame; the others are noticed by the
    // observer after a frame has ended. The address of steps serves as the key for removing the
    // listener.
    VexaLevel::LevelReady.Add(&steps, [this] { Record("level ready"); });
    StartGameScene();
    EXPECT_EQ(environment_, "production");
    EXPECT_EQ(The::TryCoreSceneManager(), manager);
    EXPECT_EQ(The::TryLevelServices(), level);

    // Steps that first show in the same frame are filed in the order of these checks, which is why
    // they stand in the order of the expected list.
    const auto observe = [this] {
        if (loader->showLoadingOverlayRequests() > 0) Record("overlay shown");
        if (manager->gameStarted()) Record("game started");
        if (music->currentState() == "Gameplay") Record("gameplay music");
        if (manager->cloudSaveStarted()) Record("cloud save started");
        // No overlay request is open before the load begins either, so a count of zero means
        // "released" only once the cloud save has started.
        if (manager->cloudSaveStarted() && loader->showLoadingOverlayRequests() == 0) Record("overlay released");
    };
    // Held while the online services start: nothing after the overlay happens.
    for (int i = 0; i < 20; ++i) {
        Tick();
        observe();
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"online services begun", "overlay shown"}));
    EXPECT_TRUE(manager->updatables().empty());
    EXPECT_EQ(level->Player(), nullptr);

    // A failed start of the online services is no reason to stop.
    online.SetException(std::make_exception_ptr(std::runtime_error("offline")));
    // The callback replaces the plain frame step, so each frame of the wait is followed by a look
    // at the state and no step is passed over.
    EXPECT_TRUE(PollUntil(
        "the cloud save has started", [this] { return manager->cloudSaveStarted(); }, Poll::Frames(120, [&](int) {
            Tick();
            observe();
        })));
    // The wait ends as soon as the cloud save has started; one more frame gives the overlay the
    // chance to be released after it.
    Tick();
    observe();
    EXPECT_EQ(steps, (std::vector<std::string>{"online services begun", "overlay shown", "level ready", "game started",
                                               "gameplay music", "cloud save started", "overlay released"}));

    // The updatables in their order: energy, power-ups, analytics.
    ASSERT_EQ(manager->updatables().size(), 3u);
    EXPECT_NE(dynamic_cast<EnergyGenerator*>(manager->updatables()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PowerUpManager*>(manager->updatables()[1].get()), nullptr);
    EXPECT_EQ(manager->updatables()[2].get(), manager->analyticsEvents());
    EXPECT_EQ(manager->analyticsEvents()->playerStatesSent(), 1);
    EXPECT_EQ(manager->analyticsEvents()->resourceStatesSent(), 1);
    EXPECT_NE(level->Player(), nullptr);
    VexaLevel::LevelReady.Remove(&steps);
}

// Each row starts a new game, raises progress at the given times and counts the flushes during
// play. A focus loss or a quit comes after that count, so its save shows only in `written`, not in
// `autosaves`. With an interval of 2, a change at 0.5 is saved by 2.5; a second one at 2.25 is
// still waiting at 3.5 and saved by 4.75.
TEST_F(GameManagerTest, SavesFollowTheDirtyFlagTheTimerTheSwitchFocusAndQuit) {
    struct Case {
        const char* name;
        int autosaveEnabled;
        std::vector<double> progressAt;  // seconds after the start of play
        double runFor;
        bool loseFocus;  // at the end of the run
        bool quit;
        int autosaves;
        bool written;
    } cases[] = {
        {"a change is saved once the interval has run out", 1, {0.5}, 2.5, false, false, 1, true},
        {"not before", 1, {0.5}, 1.25, false, false, 0, false},
        {"nothing changed, nothing saved", 1, {}, 6.0, false, false, 0, false},
        {"a change right after a save waits a whole interval", 1, {0.5, 2.25}, 3.5, false, false, 1, true},
        {"and is saved after it", 1, {0.5, 2.25}, 4.75, false, false, 2, true},
        {"the remote switch off: no autosave", 0, {0.5}, 6.0, false, false, 0, false},
        {"the remote switch off: a focus loss still saves", 0, {0.5}, 1.0, true, false, 0, true},
        {"a focus loss saves without a change", 1, {}, 0.5, true, false, 0, true},
        {"quitting saves", 1, {}, 0.5, false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once for this test, so each row first ends the
        // fixture that is standing. The last row leaves one set up for the framework's own
        // TearDown.
        TearDown();
        SetUp();
        // Has to follow SetUp, which puts a new, pending source in place.
        online.SetResult();
        Remote::Config().autosaveTimer = 2;
        Remote::Config().autosaveEnabled = c.autosaveEnabled;
        StartGameScene();
        RunLoad();
        SetMarker();
        // Taken after the load, so flushes made while loading do not count as autosaves.
        const int flushesBefore = engine::Preferences::flushCount();
        const float clockBefore = GameTime::TimePassed();
        size_t next = 0;
        const double frame = 0.25;
        for (double t = 0.0; t < c.runFor - 1e-9; t += frame) {
            // A change is raised just before the frame that begins at its time: the one at 2.25
            // comes ahead of the tenth frame. The inner loop lets several changes fall into one
            // frame.
            while (next < c.progressAt.size() && c.progressAt[next] <= t + 1e-9) {
                QuestEvents::QuestProgressed.Raise(nullptr);
                ++next;
            }
            Tick(frame);
        }
        EXPECT_EQ(engine::Preferences::flushCount() - flushesBefore, c.autosaves);
        // The frame loop runs whatever the switch says: the game clock moves on.
        EXPECT_NEAR(GameTime::TimePassed() - clockBefore, c.runFor, 1e-3);
        if (c.loseFocus) engine::Engine::Get().RaiseFocus(false);
        if (c.quit) engine::Engine::Get().Quit();
        // The marker was set in every row, including those without progress, so this tells whether
        // any save at all took place, whichever way it was caused.
        EXPECT_EQ(MarkerWritten(), c.written);
    }
}

// Currency movements still batched for analytics go out on quit, and when the game scene ends without a focus loss
// (a sign-in, sign-out or download reboot).
TEST_F(GameManagerTest, TheAnalyticsBatchGoesOutOnQuitAndWhenTheGameSceneEnds) {
    online.SetResult();
    StartGameScene();
    RunLoad();
    // The batch is reached through the class and not through the manager, so it can still be
    // examined after the manager is destroyed further down.
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Meat, 3, "gathering");
    engine::Engine::Get().Quit();
    EXPECT_EQ(manager->analyticsEvents()->resourceFlushes(), 1);
    EXPECT_TRUE(AnalyticsEvents::batch().empty());

    // Quit has emptied the batch but left the scene standing; a second movement is needed to show
    // that the end of the scene sends its own. The manager's flush counter is gone by then, so
    // only the empty batch is checked.
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Wood, 2, "gathering");
    engine::Object::Destroy(&manager->sceneObject());
    Tick();
    EXPECT_TRUE(AnalyticsEvents::batch().empty());
}

TEST_F(GameManagerTest, TheServicesAnswerFromTheGameSceneAndTheSettingsFollowTheirRecord) {
    online.SetResult();
    StartGameScene();
    // The load has begun but not finished, and until it has, the manager answers null for the
    // cloud save service.
    EXPECT_EQ(manager->CloudSaveService(), nullptr);
    EXPECT_FALSE(manager->cloudSaveStarted());
    RunLoad();
    EXPECT_EQ(The::TryLevelServices()->Player(), level->Player());
    EXPECT_EQ(The::LocalTimestamp(), engine::Engine::Get().wallClock().UnixSeconds());

    IGameSettings* settings = The::GameSettings();
    ASSERT_NE(settings, nullptr);
    SettingsSave* record = Save::Instance().GetData<SettingsSave>();
    // Music and haptics are given opposite values and then swapped, so a setting that read the
    // other's field, or kept an old value, would be noticed.
    record->SetMusic(false);
    record->SetHaptics(true);
    EXPECT_FALSE(settings->IsMusicEnabled());
    EXPECT_TRUE(settings->IsHapticEnabled());
    record->SetMusic(true);
    record->SetHaptics(false);
    EXPECT_TRUE(settings->IsMusicEnabled());
    EXPECT_FALSE(settings->IsHapticEnabled());
    // A reloaded store hands out new records; the settings read the one it holds now.
    Save::Instance().Reset();
    // The record is fetched again because the earlier pointer belongs to the store as it was
    // before the reset. The settings object is kept on purpose: it has to find the new record by
    // itself.
    Save::Instance().GetData<SettingsSave>()->SetSounds(false);
    EXPECT_FALSE(settings->IsSoundEnabled());
}

TEST_F(GameManagerTest, WithoutAServerTheCloudSaveEndsAtOnceAsOfflineAndTouchesNothing) {
    online.SetResult();
    StartGameScene();
    RunLoad();
    SetMarker();
    // A copy, not a reference, so the later comparison is with the entries as they stood now. The
    // marker set just before is unsaved, and any save of the player record in between would make
    // the two differ.
    const engine::PreferenceMap before = store->entries();
    CloudSaveInitializer* cloud = manager->cloudSaveInitializer();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(manager->CloudSaveService(), cloud->cloudSaveService());
    ASSERT_NE(cloud->connectionService(), nullptr);
    EXPECT_FALSE(cloud->connectionService()->HasConnection());
    // The uploader runs even though there is no connection.
    EXPECT_TRUE(cloud->uploader()->Running());
    RunFor(2.0, 0.25);
    // The time service answered no time: no account test was started, so no choice is asked of the player and no
    // download can come.
    EXPECT_FALSE(cloud->connectionService()->HasConnection());
    EXPECT_TRUE(cloud->flow().IsCompletedSuccessfully());
    EXPECT_EQ(cloud->CurrentStep(), nullptr);
    EXPECT_EQ(store->entries(), before);
    EXPECT_FALSE(engine::Preferences::HasKey(CloudSaveConstants::ConflictsResolvingFlag));
}

TEST_F(GameManagerTest, AFocusLossDuringTheLoadSavesNothing) {
    // The online source is left pending, so the load cannot get past the services during the three
    // frames and the focus loss falls in the middle of it.
    StartGameScene();
    Frames(3);
    SetMarker();
    engine::Engine::Get().RaiseFocus(false);
    EXPECT_FALSE(MarkerWritten());
    EXPECT_FALSE(manager->gameStarted());
}

TEST_F(GameManagerTest, WhilePausedTheAutosaveWaits) {
    online.SetResult();
    Remote::Config().autosaveTimer = 2;
    StartGameScene();
    RunLoad();
    // Raised before the pause, so a change is already waiting to be saved when time stops.
    QuestEvents::QuestProgressed.Raise(nullptr);
    engine::Time::SetTimeScale(0.0f);
    const int flushesBefore = engine::Preferences::flushCount();
    // Twenty frames pass, well over twice the interval of 2, but with a time scale of zero none of
    // it counts towards the autosave.
    RunFor(5.0, 0.25);
    EXPECT_EQ(engine::Preferences::flushCount(), flushesBefore);
    engine::Time::SetTimeScale(1.0f);
    // The change has outlasted the pause: 2.5 seconds of running time save it, and only once,
    // since no further progress was made.
    RunFor(2.5, 0.25);
    EXPECT_EQ(engine::Preferences::flushCount(), flushesBefore + 1);
}

}  // namespace
}  // namespace vexa::test
