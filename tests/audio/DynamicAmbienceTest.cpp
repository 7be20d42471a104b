/*
 * Moves a player among trigger boxes and checks which area type the detector settles on and what
 * the matching preset then does to reverb, music, ambience and transition sounds. SetUp puts real
 * player modules on the fixture's Audio object, so an area change is followed through to the
 * sources that play. A test first adds types, preset rows and boxes, then calls Start to attach
 * the detector to the player, then moves the player and lets game time run. The detector checks at
 * intervals, so each move needs enough frames for a check to fall within it.
 */
#include "audio/Modules/DynamicAmbience/DynamicAmbience.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/Modules/Core/AudioMixerControl.h"
#include "audio/Modules/DynamicAmbience/AmbientAreaId.h"
#include "audio/Modules/Players/AmbienceSourcePlayer.h"
#include "audio/Modules/Players/AmbientPresetPlayer.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "audio/Scriptables/AmbientAreaSoundData.h"
#include "audio/Scriptables/AmbientSoundPreset.h"
#include "audio/Scriptables/AmbientTriggerType.h"
#include "audio/Scriptables/MusicState.h"
#include "audio/Scriptables/MusicSubState.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

// Used both as the layer number of each box and as a bit position in the detector's mask, where it
// becomes 1 << 8 = 256.
constexpr int kAreaLayer = 8;
// Length of one simulated frame in seconds, which Run uses to turn a duration into a frame count.
constexpr double kFrame = 0.05;

class DynamicAmbienceTest : public PlaybackFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because audio_ is used right after it.
        PlaybackFixture::SetUp();
        engine::SceneObject& object = audio_->sceneObject();
        mixer_ = object.AddComponent<AudioMixerControl>();
        music_ = object.AddComponent<MusicPlayer>();
        beds_ = object.AddComponent<AmbienceSourcePlayer>();
        presets_ = object.AddComponent<AmbientPresetPlayer>();
        // The detector's transform moves with the player, so it gets an object of its own; on the
        // Audio object it would drag the other modules along.
        areas_ = engine::SceneObject::Create("AreaDetection")->AddComponent<DynamicAmbience>();
        audio_->SetMixerControlModule(mixer_);
        audio_->SetMusicPlayerModule(music_);
        audio_->SetAmbienceSourcePlayerModule(beds_);
        audio_->SetAmbientPresetPlayerModule(presets_);
        audio_->SetAmbientSurfaceDetectionModule(areas_);
        areas_->_areaLayerMask.value = 1 << kAreaLayer;
        // The detector is given the address of data_, so rows that a test adds after SetUp are
        // still found.
        areas_->_ambientAreaSoundData = &data_;
        beds_->_ClipMap.Set("Wind", Clip(30.0, 0.5f, "wind"));
        beds_->_ClipMap.Set("Drips", Clip(30.0, 0.5f, "drips"));

        musicStates_.push_back(std::make_unique<MusicState>());
        raid_ = musicStates_.back().get();
        raid_->stateName = "Raid";
        // The order sets the layer indices: Explore is 0 and Fight is 1, which the music checks
        // rely on.
        for (const char* name : {"Explore", "Fight"}) {
            layers_.push_back(std::make_unique<MusicSubState>());
            layers_.back()->subStateName = name;
            layers_.back()->clip = Clip(30.0, 0.5f, name);
            raid_->subStates.emplace_back(layers_.back().get());
        }
        music_->_musicStates.emplace_back(raid_);

        outside_ = Type("Outside");
        // The default type has no preset row here, so falling back to it changes the preset only
        // in a test that adds one.
        data_.DefaultType = outside_;
        player_ = Point("Player", {0.0f, 0.0f, 0.0f});
    }

    // Each asset is held through a unique_ptr, so the raw pointer returned stays valid when the
    // vector grows.
    AmbientTriggerType* Type(const char* name) {
        types_.push_back(std::make_unique<AmbientTriggerType>());
        types_.back()->Name = name;
        return types_.back().get();
    }
    // Creates a preset and adds its row in one step. To give a second type the same preset, use
    // Map, which adds a row without a new asset.
    AmbientSoundPreset* Preset(AmbientTriggerType* type) {
        presetAssets_.push_back(std::make_unique<AmbientSoundPreset>());
        AmbientSoundPreset* preset = presetAssets_.back().get();
        data_.AmbientSounds.push_back({type, preset});
        return preset;
    }
    void Map(AmbientTriggerType* type, AmbientSoundPreset* preset) { data_.AmbientSounds.push_back({type, preset}); }
    // A trigger box of `size` at `at` on the area layer, marked with `type` (none: unmarked).
    void Area(engine::Vector3 at, engine::Vector3 size, AmbientTriggerType* type) {
        engine::SceneObject* object = engine::SceneObject::Create("Area");
        object->SetLayer(kAreaLayer);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        // An unmarked box is still a trigger on the searched layer, so the detector can come
        // across it and must cope with the missing id.
        if (type != nullptr) object->AddComponent<AmbientAreaId>()->AmbientAreaType = type;
    }
    // Runs two frames, enough for the first check, which already uses the player's position. A
    // test that wants to begin outside must move the player before this call.
    void Start() {
        audio_->AmbientSurfaceDetection()->SetParentTransform(player_);
        Run(0.1);
    }
    // 0.6 s is longer than the half-second interval, so at least one check sees the new position.
    void MoveTo(engine::Vector3 at) {
        player_->SetPosition(at);
        Run(0.6);
    }
    // Adding 0.5 rounds to the nearest frame. 0.6 / 0.05 can come out just under 12 in floating
    // point, and a plain cast would then drop a frame.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    AudioMixerControl* mixer_ = nullptr;
    MusicPlayer* music_ = nullptr;
    AmbienceSourcePlayer* beds_ = nullptr;
    AmbientPresetPlayer* presets_ = nullptr;
    DynamicAmbience* areas_ = nullptr;
    engine::Transform* player_ = nullptr;
    AmbientAreaSoundData data_;
    AmbientTriggerType* outside_ = nullptr;
    MusicState* raid_ = nullptr;
    // These vectors own what the raw pointers above and the rows in data_ refer to, and so must
    // live as long as the fixture.
    std::vector<std::unique_ptr<AmbientTriggerType>> types_;
    std::vector<std::unique_ptr<AmbientSoundPreset>> presetAssets_;
    std::vector<std::unique_ptr<MusicState>> musicStates_;
    std::vector<std::unique_ptr<MusicSubState>> layers_;
};

TEST_F(DynamicAmbienceTest, TheNearestMarkedAreaWinsAndLeavingEveryAreaFallsBackToTheDefault) {
    AmbientTriggerType* cave = Type("Cave");
    AmbientTriggerType* field = Type("Field");
    Area({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, cave);
    Area({2.5f, 0.0f, 0.0f}, {1.0f, 4.0f, 4.0f}, field);  // its near face 2 units from the origin
    Area({-10.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, nullptr);
    Start();
    struct Case {
        const char* where;
        engine::Vector3 at;
        AmbientTriggerType* expected;
    };
    // The cave spans x from -2 to 2 and the field from 2 to 3. At 1.5 the player is inside the
    // cave and 0.5 from the field; at 2.6 it is inside the field and 0.6 from the cave. The cases
    // run in order from wherever the last one ended, so both falls back to the default start from
    // a marked area.
    for (const Case& c :
         {Case{"inside the cave, touching the field", {1.5f, 0.0f, 0.0f}, cave},
          Case{"in the field, touching the cave", {2.6f, 0.0f, 0.0f}, field},
          Case{"an unmarked area", {-10.0f, 0.0f, 0.0f}, outside_}, Case{"back in the cave", {0.0f, 0.0f, 0.0f}, cave},
          Case{"nowhere", {0.0f, 0.0f, 30.0f}, outside_}}) {
        SCOPED_TRACE(c.where);
        MoveTo(c.at);
        EXPECT_EQ(areas_->currentAreaType(), c.expected);
    }
}

TEST_F(DynamicAmbienceTest, TheCheckWaitsForTheNextIntervalOfGameTime) {
    AmbientTriggerType* cave = Type("Cave");
    Area({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, cave);
    Start();
    ASSERT_EQ(areas_->currentAreaType(), cave);
    player_->SetPosition({0.0f, 0.0f, 30.0f});
    Run(0.6);
    EXPECT_EQ(areas_->currentAreaType(), outside_) << "at most half a second later";
    // With the scale at 0 the 40 frames still run but game time stands still, so a check timed by
    // real time or by frames would show up here.
    engine::Time::SetTimeScale(0.0f);
    player_->SetPosition({0.0f, 0.0f, 0.0f});
    Run(2.0);
    EXPECT_EQ(areas_->currentAreaType(), outside_) << "no checks while the game is paused";
    engine::Time::SetTimeScale(1.0f);
    Run(0.6);
    EXPECT_EQ(areas_->currentAreaType(), cave);
}

TEST_F(DynamicAmbienceTest, NothingChangesDuringACinematicOrALoadingScreenUntilTheFirstCheckAfter) {
    AmbientTriggerType* cave = Type("Cave");
    Area({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, cave);
    player_->SetPosition({0.0f, 0.0f, 30.0f});
    Start();
    ASSERT_EQ(areas_->currentAreaType(), outside_);
    // The first round goes from outside into the cave and the second from the cave back out, so
    // holding still is tested in both directions.
    for (bool cinematic : {true, false}) {
        SCOPED_TRACE(cinematic ? "cinematic" : "loading");
        if (cinematic) {
            mixer_->SetMixerInCinematicState(true);
        } else {
            mixer_->SetMixerInLoadingState(true);
        }
        MoveTo(player_->position() == engine::Vector3(0.0f) ? engine::Vector3(0.0f, 0.0f, 30.0f)
                                                            : engine::Vector3(0.0f));
        // Read after the move, which already lasted longer than one interval. Had the area changed
        // during it, the new type would be stored here and the EXPECT_NE at the end of the round
        // would fail.
        AmbientTriggerType* before = areas_->currentAreaType();
        Run(1.0);
        EXPECT_EQ(areas_->currentAreaType(), before);
        // Both states are cleared whichever was set, so the next round starts with neither.
        mixer_->SetMixerInCinematicState(false);
        mixer_->SetMixerInLoadingState(false);
        Run(0.6);
        EXPECT_NE(areas_->currentAreaType(), before);
    }
}

TEST_F(DynamicAmbienceTest, AnAreaSwitchesTheLayersReverbMusicLayerAmbienceAndTransitionSounds) {
    AmbientTriggerType* cave = Type("Cave");
    // The outside needs a row of its own here: its transition-out sound plays only if this preset
    // is the one being left.
    AmbientSoundPreset* outdoors = Preset(outside_);
    SoundEffect* leave = Effect("LeaveOutdoors");
    outdoors->TransitionOutSoundEffects.emplace_back(leave);
    AmbientSoundPreset* inside = Preset(cave);
    SoundEffect* enter = Effect("EnterCave");
    inside->TransitionInSoundEffects.emplace_back(enter);
    inside->ApplyReverb = true;
    inside->Room = -500;
    inside->Reverb = 300;
    inside->MinDistance = 2.0f;
    inside->MaxDistance = 20.0f;
    inside->ReferenceHF = 4000;
    inside->SwitchMusic = true;
    inside->SwitchMusicSubstate = true;
    inside->MusicKey = "Raid";
    inside->SubStateKey = "Fight";
    inside->SwitchAmbientSource = true;
    inside->AmbientKey = "Drips";
    Area({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, cave);
    player_->SetPosition({0.0f, 0.0f, 30.0f});
    Start();
    ASSERT_EQ(areas_->currentPreset(), outdoors);
    ASSERT_NE(areas_->reverbZone(), nullptr);
    // The zone exists as soon as reverb is allowed, but it stays disabled while the current preset
    // does not apply any.
    EXPECT_FALSE(areas_->reverbZone()->enabled()) << "the outdoors bring no reverb";

    MoveTo({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(areas_->currentPreset(), inside);
    EXPECT_EQ(presets_->currentPreset(), inside);
    EXPECT_EQ(Playing(enter), 1);
    EXPECT_EQ(Playing(leave), 1) << "the left preset's transition-out sound";
    engine::AudioReverbZone* zone = areas_->reverbZone();
    EXPECT_TRUE(zone->enabled());
    // The zone must be in User mode, since its values are taken from the preset's own fields and
    // not from a named reverb.
    EXPECT_EQ(zone->reverbPreset, engine::AudioReverbPreset::User);
    EXPECT_EQ(zone->room, -500);
    EXPECT_EQ(zone->reverb, 300);
    EXPECT_FLOAT_EQ(zone->maxDistance, 20.0f);
    EXPECT_FLOAT_EQ(zone->HFReference, 4000.0f);
    EXPECT_EQ(beds_->sourceB()->clip()->name(), "drips");

    // Gives the music time to finish fading, so that the layer check below sees settled volumes.
    Run(3.0);
    EXPECT_EQ(music_->currentState(), "Raid");
    EXPECT_EQ(music_->currentSubStateIdx(), 1) << "the area's layer, asked for with its state, is the one heard";
    int audible = -1;
    // A layer can be playing while faded to silence, so it counts as heard only if its volume is
    // above 0.001 as well. Index 1 is Fight.
    for (size_t i = 0; i < music_->ActiveBank().size(); ++i)
        if (music_->ActiveBank()[i].source()->isPlaying() && music_->ActiveBank()[i].source()->volume > 0.001f)
            audible = static_cast<int>(i);
    EXPECT_EQ(audible, 1);
}

// What counts as a change differs by consumer: a new area type replays the entering sounds and the
// bed even when the preset is the same, while the music compares its state and stays as it is.
TEST_F(DynamicAmbienceTest, TwoTypesOfOnePresetReplayTheEnteringSoundsButNotTheMusic) {
    AmbientTriggerType* cave = Type("Cave");
    AmbientTriggerType* tunnel = Type("Tunnel");
    AmbientSoundPreset* dark = Preset(cave);
    Map(tunnel, dark);
    SoundEffect* enter = Effect("Enter", 0.2);
    SoundEffect* leave = Effect("Leave", 0.2);
    dark->TransitionInSoundEffects.emplace_back(enter);
    dark->TransitionOutSoundEffects.emplace_back(leave);
    dark->SwitchMusic = true;
    dark->MusicKey = "Raid";
    dark->SwitchAmbientSource = true;
    dark->AmbientKey = "Wind";
    Area({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, cave);
    Area({10.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, tunnel);
    Start();
    // The first entering sound lasts 0.2 s and is over by now, so one heard after the move must be
    // a replay.
    Run(2.0);
    ASSERT_EQ(music_->currentState(), "Raid");
    const bool bankBefore = music_->activeBankIsA();
    engine::AudioSource* bedBefore = beds_->activeSource();

    player_->SetPosition({10.0f, 0.0f, 0.0f});
    // The check has to fall within the last 0.2 s of this run for the replay to be still playing,
    // so the run lengths and the clip length must be changed together.
    Run(0.6);
    EXPECT_EQ(areas_->currentAreaType(), tunnel);
    EXPECT_EQ(Playing(enter), 1);
    // The preset was never left, so its transition-out sound has no cause to play.
    EXPECT_EQ(Playing(leave), 0);
    Run(2.0);
    EXPECT_EQ(music_->activeBankIsA(), bankBefore) << "the same music state is not rebuilt";
    EXPECT_NE(beds_->activeSource(), bedBefore) << "the ambience bed restarts on the other source";
}

// Transition sounds depend on the reverb switch as well as the zone does, while music and ambience
// do not.
TEST_F(DynamicAmbienceTest, WithoutReverbNoZoneIsMadeAndNoTransitionPlaysButMusicAndAmbienceSwitch) {
    AmbientTriggerType* cave = Type("Cave");
    AmbientSoundPreset* inside = Preset(cave);
    SoundEffect* enter = Effect("Enter");
    inside->TransitionInSoundEffects.emplace_back(enter);
    inside->ApplyReverb = true;
    inside->SwitchMusic = true;
    inside->MusicKey = "Raid";
    inside->SwitchAmbientSource = true;
    inside->AmbientKey = "Drips";
    Area({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, cave);
    // This must come before Start, whose first check would otherwise apply the preset with reverb.
    audio_->AmbientSurfaceDetection()->SetReverbEnabled(false);
    Start();
    EXPECT_EQ(areas_->currentAreaType(), cave);
    EXPECT_EQ(areas_->reverbZone(), nullptr);
    EXPECT_EQ(Playing(enter), 0);
    EXPECT_EQ(music_->currentState(), "Raid");
    EXPECT_EQ(beds_->sourceB()->clip()->name(), "drips");
}

TEST_F(DynamicAmbienceTest, AnAreaTypeWithoutARowKeepsThePresetAndTheModuleFollowsItsParent) {
    AmbientTriggerType* cave = Type("Cave");
    AmbientTriggerType* unmapped = Type("Unmapped");
    AmbientSoundPreset* inside = Preset(cave);
    Area({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, cave);
    // This type is marked on a box but has no row in data_, so the area type changes while the
    // lookup finds no preset and the cave's stays current.
    Area({10.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, unmapped);
    Start();
    ASSERT_EQ(areas_->currentPreset(), inside);
    MoveTo({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(areas_->currentAreaType(), unmapped);
    EXPECT_EQ(areas_->currentPreset(), inside);
    EXPECT_EQ(areas_->transform().position(), engine::Vector3(10.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace vexa::test
