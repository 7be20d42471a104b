/*
 * Drives the cut-scene player through its static Play call against a small authored scene, and
 * checks freezing, queueing, the once-per-save rule and interruption. Two records show what
 * happened: log, filled by C++ subscribers with type numbers, and the counter component's calls,
 * filled by method calls authored in the scene text. The fixture loads the scene, starts the
 * services and puts a test level with the player in place before a test plays anything. Playing
 * sets the time scale to 0, so the tests step real time with RunFor.
 */
#include "game/actors/cinematics/CinematicPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/save/CinematicsSave.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/support/UIManagerScene.h"

namespace vexa::test {
namespace {

// Counts the authored calls of the scene's cinematic events.
class CinematicCallCounter : public engine::Component {
public:
    void Call(std::string what) { calls.push_back(std::move(what)); }
    // The scene text reaches this method by its registered string, so the name here and the
    // "method" entries in kScene have to stay the same.
    static void Reflect(engine::TypeBuilder<CinematicCallCounter>& t) { t.Method("Call", &CinematicCallCounter::Call); }
    std::vector<std::string> calls;
};
// Registration under this name is what lets the scene text create the component from its "type"
// entry.
const engine::TypeRegistrar<CinematicCallCounter> counterRegistrar("CinematicCallCounter");

// The game scene's cut-scenes: the intro (3.8 s, hides the player) and the bridge (4.5 s, player stays), each
// director inactive until it plays; every start and end of any cut-scene is counted, and the end of the bridge
// alone; the end of the intro asks for the hatch (1.2 s) through an authored call.
const std::string kScene = UIManagerSceneText({.moreObjects = R"(
    {"id": 10, "name": "Cinematics", "components": [{"type": "CinematicPlayer", "fields": {"_cinematicsMap": {
        "CrocodileIntro": {"director": {"object": 11, "component": "TimelineDirector"}, "hidePlayer": true},
        "BridgeDestruction": {"director": {"object": 12, "component": "TimelineDirector"}, "hidePlayer": false},
        "HatchOpen": {"director": {"object": 13, "component": "TimelineDirector"}}}}}]},
    {"id": 11, "name": "Intro", "active": false, "components": [{"type": "TimelineDirector", "fields": {
        "duration": 3.8, "timeUpdateMode": "UnscaledGameTime"}}]},
    {"id": 12, "name": "Bridge", "active": false, "components": [{"type": "TimelineDirector", "fields": {
        "duration": 4.5, "timeUpdateMode": "UnscaledGameTime"}}]},
    {"id": 13, "name": "Hatch", "active": false, "components": [{"type": "TimelineDirector", "fields": {
        "duration": 1.2, "timeUpdateMode": "UnscaledGameTime"}}]},
    {"id": 20, "name": "Player", "components": [{"type": "Player", "fields": {"_visual": {"object": 21}}}]},
    {"id": 21, "name": "Player Visual", "parent": 20},
    {"id": 30, "name": "Counter", "components": [{"type": "CinematicCallCounter"}]},
    {"id": 31, "name": "Any Cinematic", "components": [{"type": "CinematicEvents", "fields": {
        "_onCinematicStart": [{"object": 30, "component": "CinematicCallCounter", "method": "Call", "arg": "start"}],
        "_onCinematicEnd": [{"object": 30, "component": "CinematicCallCounter", "method": "Call", "arg": "end"}]}}]},
    {"id": 32, "name": "Bridge Only", "components": [{"type": "CinematicEvents", "fields": {
        "_targetCinematic": "BridgeDestruction",
        "_onCinematicEnd": [{"object": 30, "component": "CinematicCallCounter", "method": "Call",
                             "arg": "bridge end"}]}}]},
    {"id": 33, "name": "Intro Chain", "components": [{"type": "InvokePlayCinematic"}, {"type": "CinematicEvents",
        "fields": {"_targetCinematic": "CrocodileIntro", "_onCinematicEnd": [
            {"object": 33, "component": "InvokePlayCinematic", "method": "PlayCinematic", "arg": 4}]}}]})"});

class CinematicPlayerTest : public ConfigFixture {
protected:
    // The order matters: the save is reset first so that no cut-scene counts as shown from an
    // earlier test, and the scene is loaded before the services because the UI manager and the
    // player are looked up in it.
    void SetUp() override {
        ConfigFixture::SetUp();
        Save::ResetSave();
        auto op = LoadScene("Game", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // Root objects alone are kept, inactive ones included, so Object() finds the directors
        // while they are switched off but does not find "Player Visual", which is a child.
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects_.push_back(root);
        ConfigServices& services = StartGameServices();
        services.ui = engine::FindObjectOfType<UIManager>();
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        level->player = engine::Ref<Player>(Object("Player")->GetComponent<Player>());
        services.level = level;
        counter = Object("Counter")->GetComponent<CinematicCallCounter>();
        player = Object("Cinematics")->GetComponent<CinematicPlayer>();
        // Types are logged as their enum numbers: 1 is the intro, 3 the bridge and 4 the hatch,
        // the same 4 that the intro's authored call passes. Both events write to one log, so it
        // also shows how starts and ends interleave.
        started_ = CinematicPlayer::CinematicStarted.Subscribe(
            [this](CinematicType t) { log.push_back("started " + std::to_string(static_cast<int>(t))); });
        ended_ = CinematicPlayer::CinematicEnded.Subscribe(
            [this](CinematicType t) { log.push_back("ended " + std::to_string(static_cast<int>(t))); });
    }
    void TearDown() override {
        // The events belong to the class, not to one player, and the handlers capture this
        // fixture. Dropping them first means that nothing raised during the base teardown reaches
        // log.
        started_.Reset();
        ended_.Reset();
        // The time scale is global, and a test that stops in the middle of a cut-scene leaves it
        // at 0, so it is put back for the next test.
        engine::Time::SetTimeScale(1.0f);
        ConfigFixture::TearDown();
    }

    // An unknown name is recorded as a failure and gives null, which the helpers below
    // dereference, so names passed in must be those of root objects in the loaded scene.
    engine::SceneObject* Object(const std::string& name) const {
        for (engine::SceneObject* o : objects_)
            if (o->name() == name) return o;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    bool Active(const std::string& name) const { return Object(name)->activeSelf(); }
    bool PlayerShown() const { return Object("Player")->transform().Find("Player Visual")->sceneObject().activeSelf(); }
    bool Interactable() const { return Object("Canvas")->GetComponent<engine::CanvasGroup>()->interactable(); }
    // Real seconds in frames of 0.05 s; the time scale does not slow them.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }
    // The flags of shown cut-scenes as the player class itself sees them, so tests can both read
    // them and set them up.
    static CinematicsSave& Shown() { return *CinematicPlayer::CinematicsSave(); }

    TestLevel* level = nullptr;
    CinematicPlayer* player = nullptr;
    CinematicCallCounter* counter = nullptr;
    std::vector<std::string> log;

private:
    std::vector<engine::SceneObject*> objects_;
    engine::Subscription started_;
    engine::Subscription ended_;
};

TEST_F(CinematicPlayerTest, ACutSceneFreezesTheGameForItsFullLengthAndThenRestoresIt) {
    CinematicPlayer::Play(CinematicType::BridgeDestruction);
    // No frame has run since Play: the start, the freeze and the shown flag all take effect within
    // the call.
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    EXPECT_TRUE(Active("Bridge"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(PlayerShown());  // this one leaves the player visible while time stands still
    EXPECT_TRUE(Shown().WasCinematicShown(CinematicType::BridgeDestruction));
    // 4.4 / 0.05 gives 88 frames, which leaves the 4.5 s cut-scene 0.1 s to go; the 3 frames after
    // that carry it past its end.
    RunFor(4.4);  // a fraction of a second is part of the cut-scene too
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    EXPECT_TRUE(Active("Bridge"));
    RunFor(0.15);  // 4.55 s
    EXPECT_FALSE(CinematicPlayer::IsPlaying());
    EXPECT_FALSE(Active("Bridge"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(log, (std::vector<std::string>{"started 3", "ended 3"}));
    // The component without a target hears the start and the end, and the one aimed at the bridge
    // adds its own line. The intro's chain stays quiet, so no hatch follows.
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"start", "end", "bridge end"}));
}

TEST_F(CinematicPlayerTest, ASecondCutSceneWaitsForTheFirstAndTheGameStaysFrozenUntilBothEnd) {
    CinematicPlayer::Play(CinematicType::CrocodileIntro);  // 3.8 s
    EXPECT_FALSE(PlayerShown());
    RunFor(1.0);
    CinematicPlayer::Play(CinematicType::BridgeDestruction);  // 4.5 s, asked for while the intro plays
    RunFor(0.1);
    EXPECT_TRUE(Active("Intro"));
    EXPECT_FALSE(Active("Bridge"));
    // The cut-scene that is running is not counted here, just the one that waits.
    EXPECT_EQ(player->queued().size(), 1u);

    RunFor(2.6);  // 3.7 s
    EXPECT_TRUE(Active("Intro"));
    RunFor(0.15);  // 3.85 s: the intro is over and the bridge has taken its place
    EXPECT_FALSE(Active("Intro"));
    EXPECT_TRUE(Active("Bridge"));
    EXPECT_TRUE(PlayerShown());
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Interactable());

    // The bridge takes over between 3.8 and 3.85 s, so its 4.5 s run out between 8.3 and 8.35 s:
    // still up at 8.2 s, gone at 8.35 s.
    RunFor(4.35);  // 8.2 s
    EXPECT_TRUE(Active("Bridge"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    RunFor(0.15);  // 8.35 s
    EXPECT_FALSE(Active("Bridge"));

    // The intro's end asked for the hatch through its authored call; it had to wait for the bridge as well.
    EXPECT_TRUE(Active("Hatch"));
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    // Counted from the bridge's end, the hatch's 1.2 s run out around 9.5 s, between the two
    // checks at 9.45 and 9.6 s.
    RunFor(1.1);  // 9.45 s
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    RunFor(0.15);  // 9.6 s
    EXPECT_FALSE(CinematicPlayer::IsPlaying());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Interactable());
    // Requests play in the order they came: the hatch was asked for when the intro ended, with the
    // bridge already waiting, so it comes last. Each end is reported before the next start.
    EXPECT_EQ(log, (std::vector<std::string>{"started 1", "ended 1", "started 3", "ended 3", "started 4", "ended 4"}));
}

TEST_F(CinematicPlayerTest, EachCutScenePlaysOncePerSaveAndOnlyWhenAuthored) {
    // Setting the flag directly puts the save in the state a finished hatch would leave, without
    // playing it.
    Shown().SetCinematicShown(CinematicType::HatchOpen);
    CinematicPlayer::Play(CinematicType::FarmEnd);    // not in the scene
    CinematicPlayer::Play(CinematicType::HatchOpen);  // already shown
    EXPECT_FALSE(CinematicPlayer::IsPlaying());
    // A request that finds no director must not use up the one showing.
    EXPECT_FALSE(Shown().WasCinematicShown(CinematicType::FarmEnd));

    CinematicPlayer::Play(CinematicType::BridgeDestruction);
    CinematicPlayer::Play(CinematicType::BridgeDestruction);  // the same frame
    // The repeat is dropped rather than queued; the first Play has already marked the bridge as
    // shown.
    EXPECT_TRUE(player->queued().empty());
    RunFor(4.6);
    CinematicPlayer::Play(CinematicType::BridgeDestruction);
    // Long enough for a whole second showing, so if the bridge did play again the log would hold
    // two more entries.
    RunFor(4.6);
    EXPECT_EQ(log, (std::vector<std::string>{"started 3", "ended 3"}));
}

TEST_F(CinematicPlayerTest, ACutSceneCutShortByItsSceneDoesNotLeaveTheGameFrozen) {
    CinematicPlayer::Play(CinematicType::CrocodileIntro);
    CinematicPlayer::Play(CinematicType::BridgeDestruction);
    RunFor(1.0);
    // Switching off the player's object ends everything at once, as the checks that follow run
    // without another frame.
    Object("Cinematics")->SetActive(false);
    EXPECT_FALSE(CinematicPlayer::IsPlaying());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(PlayerShown());
    EXPECT_FALSE(Active("Intro"));
    // The one that waited never played, so it may still play later.
    EXPECT_FALSE(Shown().WasCinematicShown(CinematicType::BridgeDestruction));
    // The interrupted intro still reports its end, so listeners get a matching pair. The waiting
    // bridge reports nothing, and the hatch that the intro's end asks for does not start either.
    EXPECT_EQ(log, (std::vector<std::string>{"started 1", "ended 1"}));
}

}  // namespace
}  // namespace vexa::test
