// The audio object as the start-up scene authors it, built on its own from the shipped content: every music state
// the game asks for, every scene's ambient preset and the sound groups must come out as sound that plays.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Modules/Players/AmbientPresetPlayer.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "audio/Scriptables/AmbientSoundPreset.h"
#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "game/core/audio/EncounterMusicSwitcher.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// Takes the largest absolute sample, so a clip that swings only below zero still counts as loud; a
// clip with no samples gives 0 and fails the loudness checks.
float PeakOf(const engine::AudioClip& clip) {
    float peak = 0.0f;
    for (const float s : clip.data())
        peak = std::max(peak, std::abs(s));
    return peak;
}

class GameAudioContentTest : public EngineFixture {
protected:
    // A fatal assertion in here keeps the test body from running, so the tests use the four
    // pointers below without checking them again.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneObject::Create("Listener")->AddComponent<engine::AudioListener>();
        // The audio object with the objects its moving modules and the listener ride on.
        auto doc = engine::SceneDocument::FromJson(ShippedSubtree("scenes/__StartupScene.json", "Audio"),
                                                   "scenes/__StartupScene.json");
        ASSERT_TRUE(doc) << doc.error().message;
        ASSERT_EQ(doc->objects.front().name, "Audio");
        auto built = engine::ObjectBuilder::Build(*doc, false);
        ASSERT_TRUE(built) << built.error().message;
        // Asked for only after the build, because the instance wanted is the one the content has
        // just created.
        audio_ = Audio::Instance();
        ASSERT_NE(audio_, nullptr);
        // The accessors are narrowed to the concrete players; should the scene author another kind
        // of module, the cast gives null and the assertions below stop the set-up.
        music_ = dynamic_cast<MusicPlayer*>(audio_->MusicPlayer());
        presets_ = dynamic_cast<AmbientPresetPlayer*>(audio_->AmbientPresetPlayer());
        playback_ = dynamic_cast<AudioPlayback*>(audio_->Playback());
        ASSERT_NE(music_, nullptr);
        ASSERT_NE(presets_, nullptr);
        ASSERT_NE(playback_, nullptr);
        Tick();
    }
    // The tracker answers how many sources play for one effect or for a whole group, which the
    // tests use to see what really sounds.
    AudioTracker& Tracker() { return playback_->soundEffectManager()->tracker(); }
    // A looping piece of music, long enough to be one, and not silence.
    static void ExpectMusic(const engine::AudioClip* clip) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), 1.0f);
        EXPECT_GT(PeakOf(*clip), 0.5f) << "music is mastered near full scale";
    }
    // A one-shot that plays through the playback module: in 2D, or in the world at `at`.
    void ExpectPlayableOneShot(SoundEffect* effect, const engine::Vector3* at = nullptr) {
        // A fatal assertion leaves only this helper, not the test that called it. A null effect,
        // such as SoundField returns after a failure, therefore ends this check while the caller
        // goes on to the next sound.
        ASSERT_NE(effect, nullptr);
        ASSERT_FALSE(effect->clips.empty());
        for (const auto& clip : effect->clips) {
            ASSERT_NE(clip.Get(), nullptr);
            EXPECT_GT(clip->length(), 0.0f);
            EXPECT_LE(clip->length(), 2.0f) << "a one-shot is short";
            EXPECT_GT(PeakOf(*clip), 0.1f);
        }
        EXPECT_FALSE(effect->loop);
        if (at != nullptr)
            EXPECT_NE(effect->soundSettings3D.Get(), nullptr) << "a sound in the world says how far it carries";
        // Past any group delay of the effect before it is asked for.
        Tick(1.0);
        // The presence of `at` picks the call: with a position the effect plays in the world and
        // must also have a spatial blend above zero, without one it plays in 2D and neither 3D
        // check applies.
        engine::AudioSource* source =
            at != nullptr ? audio_->Playback()->Play3D(effect, *at) : audio_->Playback()->Play2D(effect);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->isPlaying());
        if (at != nullptr) EXPECT_GT(source->spatialBlend, 0.0f);
    }

    // `field` of the component of type `type` in a content object: the sound effect it names, loaded.
    static SoundEffect* SoundField(const nlohmann::json& object, const char* type, const char* field) {
        // Only the first component of the type counts, since the loop returns from inside it
        // either way. An object without a component list falls through to the failure at the end.
        // Failures here are non-fatal and yield null, so the caller can carry on with its other
        // sounds.
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
            if (component.value("type", "") != type) continue;
            const nlohmann::json fields = component.value("fields", nlohmann::json::object());
            // The order matters: `fields` is const, and indexing a const json object with a
            // missing key is undefined, so the key is looked for before it is read.
            if (!fields.contains(field) || !fields[field].contains("asset")) {
                ADD_FAILURE() << object.value("name", "") << ": no " << field;
                return nullptr;
            }
            auto effect = engine::Assets::Load<SoundEffect>(fields[field]["asset"].get<std::string>());
            EXPECT_TRUE(effect) << effect.error().message;
            return effect ? *effect : nullptr;
        }
        ADD_FAILURE() << object.value("name", "") << ": no " << type;
        return nullptr;
    }
    // None of these is owned here; they point into the objects that SetUp builds from the scene.
    Audio* audio_ = nullptr;
    MusicPlayer* music_ = nullptr;
    AmbientPresetPlayer* presets_ = nullptr;
    AudioPlayback* playback_ = nullptr;
};

// The states follow one another on the same player, so every case after the first also has to get
// past the theme before it.
TEST_F(GameAudioContentTest, EveryMusicStateTheGameAsksForFadesInItsOwnLoop) {
    auto* switcher = engine::SceneObject::Create("Encounter")->AddComponent<EncounterMusicSwitcher>();
    struct Case {
        const char* state;
        void (EncounterMusicSwitcher::*event)();  // null: the game and intro scenes apply it themselves
    } cases[] = {{"Gameplay", nullptr},
                 {"Boss", &EncounterMusicSwitcher::ToRaid01BossMusic},
                 {"FarmBoss", &EncounterMusicSwitcher::ToRaid02BossMusic},
                 {"Farm", &EncounterMusicSwitcher::ToFarmMusic}};
    std::set<const engine::AudioClip*> heard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        if (c.event != nullptr) {
            (switcher->*c.event)();
        } else {
            music_->ApplyMusic(c.state, 1.0f, 1.0f, 0.1f, true);
        }
        // 180 frames are three seconds at sixty a second, enough for the fades to finish before
        // the volume is compared with its final level.
        for (int frame = 0; frame < 180; ++frame)
            Tick();
        EXPECT_EQ(music_->currentState(), c.state);
        engine::AudioSource* source = music_->legacy().active();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(source->loop);
        EXPECT_NEAR(source->volume, music_->_finalMusicVol, 1e-4f) << "faded in to the music's level";
        ExpectMusic(source->clip());
        // The insert reports false if the clip was already heard. Clips are compared by address,
        // so two states naming the same asset fail here, while two assets with the same samples
        // would not.
        EXPECT_TRUE(heard.insert(source->clip()).second) << "each state has music of its own";
    }
    // Looked at once after the loop, so a warning logged by any of the four switches fails the
    // test.
    EXPECT_TRUE(Logged(engine::LogType::Warning).empty());
}

// The table pairs a scene name with the preset file it must lead to. Nine scenes share four
// presets: Raid serves four of them, Default three, and Farm and Base one each.
TEST_F(GameAudioContentTest, EveryScenesAmbientPresetPlaysItsLayersAndSwitchesToMusicThatExists) {
    struct Case {
        const char* scene;
        const char* preset;
    } cases[] = {{"__VexaBase", "assets/audio/ambience/Base.json"},
                 {"__Raid_01", "assets/audio/ambience/Raid.json"},
                 {"__Raid_02", "assets/audio/ambience/Farm.json"},
                 {"__Raid_03", "assets/audio/ambience/Raid.json"},
                 {"__Raid_04", "assets/audio/ambience/Raid.json"},
                 {"__Raid_05", "assets/audio/ambience/Raid.json"},
                 {"__GameManager", "assets/audio/ambience/Default.json"},
                 {"__IntroCinematic", "assets/audio/ambience/Default.json"},
                 {"__StartupScene", "assets/audio/ambience/Default.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        presets_->LoadPresetForScene(c.scene);
        // Fetched before the player is made idle below; from then on the layers are read through
        // this pointer and not through the player.
        AmbientSoundPreset* preset = presets_->currentPreset();
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->path(), c.preset);
        ASSERT_FALSE(preset->soundLayers.empty());
        // Only presets that switch the music need a key the music player knows; for the others the
        // key is not looked at.
        if (preset->SwitchMusic) EXPECT_TRUE(music_->legacy().Has(preset->MusicKey)) << preset->MusicKey;
        // The player idle, so that its own plays leave the effects' limits alone while each is tried.
        presets_->UpdatePreset(nullptr);
        for (const SoundLayer& layer : preset->soundLayers) {
            // The pause between plays must be above zero and its range must not be reversed; equal
            // bounds are allowed and mean a fixed pause.
            EXPECT_GT(layer.minTimeBetweenPlays, 0.0f);
            EXPECT_LE(layer.minTimeBetweenPlays, layer.maxTimeBetweenPlays);
            ASSERT_FALSE(layer.soundEffects.empty());
            for (const auto& effect : layer.soundEffects)
                ExpectPlayableOneShot(effect.Get());
        }
    }
}

TEST_F(GameAudioContentTest, TheLayersOfThePlacesPresetSoundOnTheirOwnOverTime) {
    presets_->LoadPresetForScene("__VexaBase");
    ASSERT_NE(presets_->currentPreset(), nullptr);
    std::set<const SoundEffect*> played;
    // 2400 frames make 40 seconds at sixty a second. The playing effects are sampled after every
    // frame because a one-shot ends long before the loop does; the set remembers it once it has
    // been heard.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Tick();
        for (const SoundLayer& layer : presets_->currentPreset()->soundLayers)
            for (const auto& effect : layer.soundEffects)
                if (Tracker().CountPlaying(effect.Get()) > 0) played.insert(effect.Get());
    }
    // One side counts effects and the other counts layers, so the two agree when each layer has a
    // single effect of its own. A second effect added to a layer and heard within the 40 seconds
    // would raise the left side above the right.
    EXPECT_EQ(played.size(), presets_->currentPreset()->soundLayers.size()) << "every layer sounded in 40 s";
}

TEST_F(GameAudioContentTest, SoundsOfOneGroupShareItsLimit) {
    auto sounds = engine::Assets::Load<Sounds>("assets/audio/Sounds.json");
    ASSERT_TRUE(sounds) << sounds.error().message;
    // A failed load yields null here and is caught by the member check inside the loop, before
    // anything is played.
    auto ambience = [](const char* name) {
        auto effect = engine::Assets::Load<SoundEffect>(std::string("assets/audio/ambience/") + name + ".json");
        EXPECT_TRUE(effect) << name;
        return effect ? *effect : nullptr;
    };
    struct Case {
        const char* group;
        std::vector<SoundEffect*> members;
        int requestsPerMember;  // all in one frame
        int mostAtOnce;
    } cases[] = {
        {"UiClicks", {(*sounds)->Sound("ClickDown"), (*sounds)->Sound("ClickUp")}, 3, 4},
        {"UiPanels",
         {(*sounds)->Sound("PopupShow"), (*sounds)->Sound("PopupHide"), (*sounds)->Sound("PopoverShow"),
          (*sounds)->Sound("PopoverHide"), (*sounds)->Sound("UiPanelAppear"), (*sounds)->Sound("UiPanelDisappear")},
         2,
         8},
        // Its half-second group delay lets one of its one-shots start in a frame.
        {"AmbientOneShots", {ambience("BirdChirp"), ambience("Gust"), ambience("Caw")}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // One long frame of a second outlasts the half-second group delay, so a delay still
        // running from before cannot swallow the burst.
        Tick(1.0);
        const PolyGroup* group = nullptr;
        for (SoundEffect* member : c.members) {
            ASSERT_NE(member, nullptr);
            ASSERT_NE(member->PolyGroup.Get(), nullptr);
            // The first member sets the group that the rest must match. Addresses are compared,
            // because the limit is counted for one group object: equal copies would each have a
            // limit of their own.
            if (group == nullptr) group = member->PolyGroup.Get();
            EXPECT_EQ(member->PolyGroup.Get(), group) << "one group asset, shared";
        }
        EXPECT_EQ(group->path(), std::string("assets/audio/polygroups/") + c.group + ".json");
        // Works out to 6 requests against a limit of 4 for UiClicks, 12 against 8 for UiPanels and
        // 3 against 1 for AmbientOneShots. If a case asked for no more than its limit, the upper
        // bound below would hold without any limiting.
        const int requests = c.requestsPerMember * static_cast<int>(c.members.size());
        ASSERT_GT(requests, c.mostAtOnce) << "the burst asks for more than the group lets through";
        // No frame passes within the burst, so no sound can end and make room for another, and the
        // count afterwards shows what the group let through.
        for (int r = 0; r < c.requestsPerMember; ++r)
            for (SoundEffect* member : c.members)
                audio_->Playback()->Play2D(member);
        const int playing = Tracker().CountPlaying(group);
        // A group that let nothing through would also stay under its limit, hence the lower bound.
        EXPECT_GE(playing, 1);
        EXPECT_LE(playing, c.mostAtOnce);
        // Stops what the burst started and lets a frame pass, so the next case begins without
        // these sounds.
        for (SoundEffect* member : c.members)
            audio_->Playback()->StopAllSoundEffects(member);
        Tick();
    }
}

// Every breakable of the base (the road crate, the barrel and the rest) sounds when hit and when it breaks, and the
// loot pickup every drop makes sounds when thrown out, when collected and as each icon lands: none of them asks for
// a sound that is not there.
TEST_F(GameAudioContentTest, TheBasesBreakablesAndTheLootPickupHaveTheirSounds) {
    // The base is read as plain json and not built: only the authored fields matter, and the
    // sounds play through the audio object from SetUp.
    auto base = engine::ReadContentJson("scenes/__VexaBase.json");
    ASSERT_TRUE(base) << base.error().message;
    std::set<std::string> breakables;
    for (const nlohmann::json& object : (*base)["objects"]) {
        for (const char* type : {"BreakableObject", "DestructibleTarget"}) {
            const auto components = object.value("components", nlohmann::json::array());
            // The `continue` moves on to the next type, not to the next object, so an object
            // carrying both components has the sounds of each tried.
            if (std::none_of(components.begin(), components.end(),
                             [&](const nlohmann::json& c) { return c.value("type", "") == type; }))
                continue;
            const std::string name = object["name"];
            SCOPED_TRACE(name);
            breakables.insert(name);
            // The position has to be authored on every breakable, since indexing the const object
            // supplies no default for a missing key.
            const auto p = object["transform"]["position"];
            const engine::Vector3 at(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            ExpectPlayableOneShot(SoundField(object, type, "_hitSfx"), &at);
            ExpectPlayableOneShot(SoundField(object, type, "_destroySfx"), &at);
        }
    }
    // Without these two names the loop could match no object at all and the test would still pass.
    EXPECT_TRUE(breakables.contains("RoadCrate"));
    EXPECT_TRUE(breakables.contains("Barrel"));

    auto pickup = engine::ReadContentJson("templates/loot/LootObject.json");
    ASSERT_TRUE(pickup) << pickup.error().message;
    // The template's first object is taken to be the one with the LootObject component; if it is
    // not, SoundField reports the missing type by name.
    const nlohmann::json& object = (*pickup)["objects"][0];
    const engine::Vector3 lying(-3, 0, -6);
    ExpectPlayableOneShot(SoundField(object, "LootObject", "_spawn"), &lying);
    ExpectPlayableOneShot(SoundField(object, "LootObject", "_collect"), &lying);
    // No position is passed, so this sound is tried in 2D and may go without 3D settings, unlike
    // the two above.
    ExpectPlayableOneShot(SoundField(object, "LootObject", "_uiCount"));
    EXPECT_TRUE(Logged(engine::LogType::Warning).empty());
}

}  // namespace
}  // namespace vexa::test
