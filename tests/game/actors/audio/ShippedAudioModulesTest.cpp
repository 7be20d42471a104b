// The start-up scene's audio object as the game ships it, beside the player template and the places' marked areas
// and ground cut from the shipped scenes: the game hears from the player, his footsteps sound of the ground he
// stands on, entering another place switches its ambience, a gunner's wreck crashes as it appears, and flying
// currency counts with the pickup's sound.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/DynamicAmbience/DynamicAmbience.h"
#include "audio/Modules/DynamicFootsteps/DynamicFootsteps.h"
#include "audio/Modules/DynamicListener/DynamicListener.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/IFlyingCurrencySounds.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Modules/Players/AmbientPresetPlayer.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "audio/Scriptables/AmbientSoundPreset.h"
#include "audio/Scriptables/AmbientTriggerType.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerInput.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// Each test gets the audio object built afresh from the content files. The accessors cast its
// modules to their concrete classes, because the tests look at state that goes beyond the common
// interfaces.
class ShippedAudioModulesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Saved data is cleared both here and in TearDown, so nothing one test stores can reach
        // the next.
        Save::ResetSave();
        // Comes before the first load, since the content paths used from here on are relative to
        // this root.
        engine::ContentRoot::Set(engine::ContentRoot::Resolve());
        nlohmann::json startup = ShippedSubtree("scenes/__StartupScene.json", "Audio");
        // An empty cut would otherwise show up later as a missing audio instance, which says less
        // about the cause. A fatal failure in SetUp also makes GoogleTest skip the test body, so
        // the tests use audio_ and playback_ without checking them again.
        ASSERT_FALSE(startup["objects"].empty());
        Build(startup);
        // The instance is there only once the built object has woken, so this has to follow Build.
        audio_ = Audio::Instance();
        ASSERT_NE(audio_, nullptr);
        playback_ = dynamic_cast<AudioPlayback*>(audio_->Playback());
        ASSERT_NE(playback_, nullptr);
        Tick();
    }
    void TearDown() override {
        Save::ResetSave();
        EngineFixture::TearDown();
    }

    // Turns the JSON into a scene document and the document into live objects. A failure in either
    // step is recorded and gives an empty list. The EXPECT with a plain return is needed because
    // GoogleTest's ASSERT macros work only in functions that return void.
    std::vector<engine::SceneObject*> Build(const nlohmann::json& cut) {
        auto doc = engine::SceneDocument::FromJson(cut, "cut.json");
        EXPECT_TRUE(doc) << doc.error().message;
        if (!doc) return {};
        auto built = engine::ObjectBuilder::Build(*doc, false);
        EXPECT_TRUE(built) << built.error().message;
        // The order matters to callers: the wreck test takes the front element as the root of its
        // cut.
        return built ? built->inFileOrder : std::vector<engine::SceneObject*>{};
    }
    // Returns null when the template does not load, so callers assert the result before they use
    // it.
    engine::SceneObject* SpawnPlayer(engine::Vector3 at) {
        auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        engine::SceneObject* player = engine::Instantiate(**loaded);
        // He is moved only after he has been instantiated, so whatever follows him needs a frame
        // or more to reach this place.
        player->transform().SetPosition(at);
        return player;
    }
    // The tracker counts by pointer, so the tests depend on Load giving the same object that the
    // built modules play.
    static SoundEffect* Effect(const std::string& path) {
        auto effect = engine::Assets::Load<SoundEffect>(path);
        EXPECT_TRUE(effect) << effect.error().message;
        return effect ? *effect : nullptr;
    }
    int Playing(const SoundEffect* effect) const {
        return playback_->soundEffectManager()->tracker().CountPlaying(effect);
    }
    // Long enough for the next area check, which comes every half second of game time.
    void AwaitAreaCheck() { Frames(40); }
    // The cast gives null both for a missing module and for one of another class, so a single null
    // check covers the two cases.
    DynamicFootsteps* Steps() const { return dynamic_cast<DynamicFootsteps*>(audio_->Footsteps()); }
    DynamicAmbience* Areas() const { return dynamic_cast<DynamicAmbience*>(audio_->AmbientSurfaceDetection()); }
    AmbientPresetPlayer* Presets() const { return dynamic_cast<AmbientPresetPlayer*>(audio_->AmbientPresetPlayer()); }
    void ExpectNoWarnings() {
        // The streamed message is evaluated only when the check fails, and then the list has a
        // front element.
        EXPECT_TRUE(Logged(engine::LogType::Warning).empty()) << Logged(engine::LogType::Warning).front();
    }

    Audio* audio_ = nullptr;
    AudioPlayback* playback_ = nullptr;
};

TEST_F(ShippedAudioModulesTest, TheAudioObjectHoldsEveryModuleTheGameReaches) {
    // The listener and the footsteps are checked by concrete class, the other modules only for
    // being there.
    EXPECT_NE(dynamic_cast<DynamicListener*>(audio_->Listener()), nullptr);
    EXPECT_NE(audio_->FlyingCurrency(), nullptr);
    EXPECT_NE(audio_->SoundEffectQueue(), nullptr);
    // The footstep module moves onto the player, so it rides on an object of its own, not the audio object.
    auto* steps = Steps();
    ASSERT_NE(steps, nullptr);
    EXPECT_NE(&steps->sceneObject(), &audio_->sceneObject());
    ExpectNoWarnings();
}

TEST_F(ShippedAudioModulesTest, TheAreaModuleRidesOnAnObjectOfItsOwn) {
    auto* areas = Areas();
    auto* steps = Steps();
    ASSERT_NE(areas, nullptr);
    ASSERT_NE(steps, nullptr);
    // It moves onto the player too, so neither the audio object nor the footsteps' object may carry it.
    EXPECT_NE(&areas->sceneObject(), &audio_->sceneObject());
    // If the two shared an object, moving one module onto the player would drag the other along.
    EXPECT_NE(&areas->sceneObject(), &steps->sceneObject());
    ExpectNoWarnings();
}

TEST_F(ShippedAudioModulesTest, EnteringAnAreaSwitchesTheAmbience) {
    auto* presets = Presets();
    auto* areas = Areas();
    ASSERT_NE(presets, nullptr);
    ASSERT_NE(areas, nullptr);
    // The base's areas stay in the scene for all the cases. The raid's area is added beside them,
    // so the player's position alone decides which one applies.
    Build(ShippedSubtree("scenes/__VexaBase.json", "AmbientAreas"));
    engine::SceneObject* player = SpawnPlayer({0.0f, 0.0f, -6.0f});
    ASSERT_NE(player, nullptr);
    // The cases run in order with one player. He starts in the base, goes out to z 60 where the
    // raid's area is, and comes back through z 35, which lies in no marked area and so gives Open
    // with the Default preset. The last case checks that the base is recognised again after that,
    // from one of its corners.
    struct Case {
        const char* where;
        const char* scene;     // whose marked place is cut in first, standing at the root; none: nothing new
        const char* areaRoot;  // the cut's object
        engine::Vector3 at;
        const char* area;
        const char* preset;
    } cases[] = {
        {"in the base", nullptr, nullptr, {0.0f, 0.0f, -6.0f}, "BaseGrounds", "Base"},
        {"in the first raid's yard",
         "scenes/__Raid_01.json",
         "AmbientArea",
         {0.0f, 0.0f, 60.0f},
         "RaidGrounds",
         "Raid"},
        {"on the way back", nullptr, nullptr, {0.0f, 0.0f, 35.0f}, "Open", "Default"},
        {"back in the base's corner", nullptr, nullptr, {-18.0f, 0.0f, 18.0f}, "BaseGrounds", "Base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Only the raid case brings a scene. It is built before he moves, so the next area check
        // already finds it.
        if (c.scene != nullptr) Build(ShippedSubtree(c.scene, c.areaRoot));
        player->transform().SetPosition(c.at);
        AwaitAreaCheck();
        ASSERT_NE(areas->currentAreaType(), nullptr);
        // Assets are compared by path: for the base this gives
        // assets/audio/areas/BaseGrounds.json, with assets/audio/ambience/Base.json as its preset.
        EXPECT_EQ(areas->currentAreaType()->path(), std::string("assets/audio/areas/") + c.area + ".json");
        ASSERT_NE(presets->currentPreset(), nullptr);
        EXPECT_EQ(presets->currentPreset()->path(), std::string("assets/audio/ambience/") + c.preset + ".json");
        // A reverb zone that does not exist counts the same as a disabled one, so a preset without
        // reverb passes either way.
        EXPECT_EQ(areas->reverbZone() != nullptr && areas->reverbZone()->enabled(),
                  presets->currentPreset()->ApplyReverb);
    }
    ExpectNoWarnings();
}

TEST_F(ShippedAudioModulesTest, TheFarmsFieldsSwitchToTheFarmsMusic) {
    auto* presets = Presets();
    auto* music = dynamic_cast<MusicPlayer*>(audio_->MusicPlayer());
    ASSERT_NE(presets, nullptr);
    ASSERT_NE(music, nullptr);
    Build(ShippedSubtree("scenes/__Raid_02.json", "AmbientArea"));
    SpawnPlayer({3.0f, 0.0f, 55.0f});
    AwaitAreaCheck();
    ASSERT_NE(presets->currentPreset(), nullptr);
    EXPECT_EQ(presets->currentPreset()->path(), "assets/audio/ambience/Farm.json");
    // The preset has switched by the area check, but the music gets 240 more frames to change over
    // before it is looked at.
    Frames(240);
    EXPECT_EQ(music->currentState(), "Farm");
    // The state name could change without a sound being heard, so the source itself is checked
    // too.
    ASSERT_NE(music->legacy().active(), nullptr);
    EXPECT_TRUE(music->legacy().active()->isPlaying());
}

TEST_F(ShippedAudioModulesTest, TheGameHearsFromThePlayerAndTheRevealedObjectDuringAReveal) {
    auto* listener = dynamic_cast<DynamicListener*>(audio_->Listener());
    ASSERT_NE(listener, nullptr);
    engine::SceneObject* player = SpawnPlayer({4.0f, 0.0f, -6.0f});
    ASSERT_NE(player, nullptr);
    // A few frames for the listener to move onto the newly spawned player.
    Frames(3);
    ASSERT_NE(engine::AudioListener::Active(), nullptr);
    EXPECT_EQ(engine::AudioListener::Active()->transform().position(), engine::Vector3(4.0f, 0.0f, -6.0f));
    // The engine's active listener and the position that playback works with are separate values,
    // and they have to agree.
    EXPECT_EQ(playback_->GetListenerPosition(), engine::Vector3(4.0f, 0.0f, -6.0f));
    player->transform().SetPosition({-3.0f, 0.0f, 2.0f});
    // One frame and an exact comparison: in normal following the listener must not lag or ease
    // behind him.
    Tick();
    EXPECT_EQ(playback_->GetListenerPosition(), engine::Vector3(-3.0f, 0.0f, 2.0f)) << "it keeps up with him";

    engine::SceneObject* revealed = engine::SceneObject::Create("Revealed");
    revealed->transform().SetPosition({10.0f, 0.0f, 10.0f});
    listener->MoveToFocusTarget(&revealed->transform());
    // From (-3, 0, 2) to the revealed object is a little over 15 units. After fifty frames the
    // listener must be within one unit of it, so a gradual approach is allowed.
    Frames(50);
    EXPECT_LT(glm::distance(playback_->GetListenerPosition(), engine::Vector3(10.0f, 0.0f, 10.0f)), 1.0f);
    listener->ReturnFromFocusTarget();
    // The way back is held to more: after 120 frames the listener has to be exactly on the player
    // again, not just near him.
    Frames(120);
    EXPECT_EQ(playback_->GetListenerPosition(), engine::Vector3(-3.0f, 0.0f, 2.0f)) << "back on the player";
}

TEST_F(ShippedAudioModulesTest, APlayersFootstepSoundsOfTheGroundUnderHim) {
    Build(ShippedSubtree("scenes/__VexaBase.json", "FootstepSurfaces"));
    SoundEffect* groundStep = Effect("assets/audio/footsteps/GroundStep.json");
    SoundEffect* plankStep = Effect("assets/audio/footsteps/PlankStep.json");
    ASSERT_NE(groundStep, nullptr);
    ASSERT_NE(plankStep, nullptr);
    // If both paths gave one effect, counting one as playing and the other as silent could never
    // work.
    ASSERT_NE(groundStep, plankStep);
    engine::SceneObject* player = SpawnPlayer({0.0f, 0.0f, -6.0f});
    ASSERT_NE(player, nullptr);
    // The points probe the surface's border as well as its middle: x 7.8 must still sound of
    // planks, while x 8.6 must sound of plain ground. Between them the rows also use all three
    // event names, FootstepLeft, FootstepRight and FootstepSound.
    struct Case {
        const char* where;
        engine::Vector3 at;
        const char* event;  // as the walk's clips call it
        SoundEffect* step;
    } cases[] = {{"at the spawn point", {0.0f, 0.0f, -6.0f}, "FootstepLeft", groundStep},
                 {"on the workshop's planks", {6.0f, 0.0f, -8.0f}, "FootstepRight", plankStep},
                 {"at the planks' edge", {7.8f, 0.0f, -6.2f}, "FootstepSound", plankStep},
                 {"just off them", {8.6f, 0.0f, -8.0f}, "FootstepLeft", groundStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        player->transform().SetPosition(c.at);
        // Lets the footstep module catch up with the player, who has just been moved without
        // walking.
        Frames(3);
        // Both effects are stopped and given time to fall silent, because the checks below want
        // exactly one sound of one kind and none of the other.
        playback_->StopAllSoundEffects(groundStep);
        playback_->StopAllSoundEffects(plankStep);
        Frames(30);
        // The receiver is found by the method it declares, not by its class, so the test does not
        // care which component on the player handles the event. The loop has no break, so the last
        // match would be the one used.
        engine::Component* receiver = nullptr;
        for (const auto& component : player->components())
            if (engine::TypeRegistry::TypeOf(*component)->FindMethod(c.event) != nullptr) receiver = component.get();
        ASSERT_NE(receiver, nullptr) << "the player receives " << c.event;
        auto done = engine::TypeRegistry::Invoke(*receiver, c.event, {});
        ASSERT_TRUE(done) << done.error().message;
        EXPECT_EQ(Playing(c.step), 1);
        // The other ground's effect must stay silent, which catches a step that plays both.
        EXPECT_EQ(Playing(c.step == groundStep ? plankStep : groundStep), 0);
        const auto sources = playback_->soundEffectManager()->tracker().GetAllAudioSourcesForEffect(c.step);
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_TRUE(sources.front()->isPlaying());
        Tick();  // the pool puts a following source on its target once a frame
        EXPECT_LT(glm::distance(sources.front()->transform().position(), c.at), 0.01f) << "at his feet";
        // A blend above zero is what makes the source's position matter to what is heard.
        EXPECT_GT(sources.front()->spatialBlend, 0.0f);
    }
}

TEST_F(ShippedAudioModulesTest, WalkingThePlayerSoundsHisStepsAndStandingStillDoesNot) {
    SoundEffect* groundStep = Effect("assets/audio/footsteps/GroundStep.json");
    ASSERT_NE(groundStep, nullptr);
    // The stick turns with the main camera.
    engine::SceneObject* eye = engine::SceneObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    // The marked ground is built before the player, so he has a surface under him from his first
    // frame.
    Build(ShippedSubtree("scenes/__VexaBase.json", "FootstepSurfaces"));
    engine::SceneObject* player = SpawnPlayer({0.0f, 0.0f, -6.0f});
    ASSERT_NE(player, nullptr);
    Player* body = player->GetComponent<Player>();
    ASSERT_NE(body, nullptr);
    // As the level does once it has placed him.
    body->Init();
    body->Revive();
    const engine::Vector3 start = player->transform().position();
    // The last case uses the same stick as the first but comes after a walk, so it shows that the
    // steps stop again and not just that they never began.
    struct Case {
        const char* what;
        engine::Vector2 stick;
        bool steps;
    } cases[] = {{"standing", {0.0f, 0.0f}, false}, {"walking", {0.0f, 1.0f}, true}, {"stopped", {0.0f, 0.0f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settle into the pace first, then listen from silence.
        for (int i = 0; i < 30; ++i) {
            // The stick is sent again before each frame, here and while listening, so the pace
            // does not depend on an input being held over from the frame before.
            PlayerInput::SendInput(c.stick);
            Tick();
        }
        playback_->StopAllSoundEffects(groundStep);
        Frames(6);
        int heard = 0;
        for (int i = 0; i < 60; ++i) {
            PlayerInput::SendInput(c.stick);
            Tick();
            // Keeps the peak over the sixty frames. A step may start and end within that time, so
            // looking at the last frame alone could miss it.
            heard = std::max(heard, Playing(groundStep));
        }
        EXPECT_EQ(heard > 0, c.steps);
    }
    // The input is static and outlives this test's objects, so the stick is left at rest.
    PlayerInput::SendInput(engine::Vector2(0.0f));
    engine::Vector3 moved = player->transform().position() - start;
    // Height is dropped, so settling or falling onto the ground cannot pass for walking.
    moved.y = 0.0f;
    // Shows that the walking case really carried him along, and that the steps heard did not come
    // from a player stuck in place.
    EXPECT_GT(glm::length(moved), 1.0f) << "he walked";
}

TEST_F(ShippedAudioModulesTest, AGunnersWreckCrashesAsItAppears) {
    SoundEffect* crash = Effect("assets/audio/sounds/BreakApart.json");
    // Each raid has a wreck of its own in its scene file, so both are tried.
    for (const char* raid : {"scenes/__Raid_01.json", "scenes/__Raid_02.json"}) {
        SCOPED_TRACE(raid);
        const std::vector<engine::SceneObject*> wreck = Build(ShippedSubtree(raid, "Wreck"));
        ASSERT_FALSE(wreck.empty());
        // The wreck is built inactive, and a second's worth of frames or so gives a crash that was
        // wrongly tied to loading the time to be heard.
        Frames(60);
        EXPECT_EQ(Playing(crash), 0) << "silent while the gunner stands";
        // Activating the root stands for the gunner's fall. The count is read without a frame in
        // between, so the sound has to start as the wreck wakes.
        wreck.front()->SetActive(true);
        EXPECT_EQ(Playing(crash), 1);
        // Both raids use the same effect, so a crash still sounding would spoil the silence
        // expected at the start of the next round.
        playback_->StopAllSoundEffects(crash);
        engine::Object::Destroy(wreck.front());
    }
}

TEST_F(ShippedAudioModulesTest, FlyingCurrencyCountsWithThePickupsSoundOneIconAfterAnother) {
    SoundEffect* count = Effect("assets/audio/sounds/PickupCount.json");
    SoundEffect* spawn = Effect("assets/audio/sounds/PickupSpawn.json");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(spawn, nullptr);
    Frames(60);
    // Five icons landing, a quarter second apart: one counter sound at a time, each as its icon lands.
    for (int i = 0; i < 5; ++i)
        audio_->FlyingCurrency()->CountSoundQueued("Meat", nullptr, 0.25f);
    // All five were queued in one go, yet only one may sound now, and it must not wait for its
    // delay.
    EXPECT_EQ(Playing(count), 1) << "the first lands at once";
    // Starts at one, with wasPlaying true, because the first sound is already running and the loop
    // must not count it again.
    int started = 1;
    bool wasPlaying = true;
    // Counts the frames where the sound plays after one where it did not. The remaining four icons
    // give 1 + 4 = 5 starts, provided that each sound ends before the next begins. With gaps of
    // 0.25 the last one is due one second after the first, and the 120 frames have to cover that.
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        const bool playing = Playing(count) > 0;
        if (playing && !wasPlaying) ++started;
        wasPlaying = playing;
        EXPECT_LE(Playing(count), 1);
    }
    EXPECT_EQ(started, 5);
    // The spawn sound goes around the queue, so it is expected in the same frame as the call.
    audio_->FlyingCurrency()->SpawnSoundNoQueue("Meat");
    EXPECT_EQ(Playing(spawn), 1) << "thrown out at once";
}

}  // namespace
}  // namespace vexa::test
