/*
 * Drives the music player through the interface that Audio hands out and checks what is heard
 * after a given time. Layered states play on two banks of tracks: a new state is prepared on the
 * inactive bank, and the banks swap roles once the old one has faded out. Single clips crossfade
 * between two other sources, and cinematic music has its own. SetUp registers clips and states
 * before the first call to Music(), because the banks are sized from the registered states. Tests
 * then apply a state or layer, run frames of 0.05 s and inspect banks, log and indices.
 */
#include "audio/Modules/Players/MusicPlayer.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/AudioPauseManager.h"
#include "audio/Scriptables/MusicState.h"
#include "audio/Scriptables/MusicSubState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;
using engine::AudioSource;

constexpr double kFrame = 0.05;
// One frame's worth of output samples, used as the tolerance when a scheduled start is compared
// with the output clock.
constexpr int kFrameSamples = static_cast<int>(kFrame * AudioOutput::kSampleRate);

class MusicPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Audio");
        audio_ = object->AddComponent<Audio>();
        pauses_ = object->AddComponent<AudioPauseManager>();
        player_ = object->AddComponent<MusicPlayer>();
        audio_->SetPauseManagerModule(pauses_);
        audio_->SetMusicPlayerModule(player_);
        player_->_ClipMap.Set("Farm", Clip("farm", 4.0));
        player_->_ClipMap.Set("Boss", Clip("boss", 4.0));
        // Gameplay has three layers and Raid two, so the banks need three tracks each. The volumes
        // differ to show that a layer's own volume is applied.
        gameplay_ = State("Gameplay", {{"Calm", "calm", 1.0f}, {"Tense", "tense", 0.5f}, {"Combat", "combat", 2.0f}});
        raid_ = State("Raid", {{"Explore", "explore", 1.0f}, {"Fight", "fight", 0.8f}});
    }

    struct Layer {
        const char* subStateName;
        const char* clip;
        float volume;
    };
    // Builds a state whose layers keep the order given, so a layer's position here is the
    // sub-state index the tests expect. The fixture owns state and layers; the player gets plain
    // pointers, which stay valid when the vectors grow because only the unique_ptrs move.
    MusicState* State(const char* name, std::vector<Layer> layers) {
        states_.push_back(std::make_unique<MusicState>());
        MusicState* state = states_.back().get();
        state->stateName = name;
        state->SetName(name);
        for (const Layer& l : layers) {
            layers_.push_back(std::make_unique<MusicSubState>());
            MusicSubState* layer = layers_.back().get();
            layer->SetName(std::string(name) + "_" + l.subStateName);
            layer->subStateName = l.subStateName;
            layer->clip = Clip(l.clip, 8.0);
            layer->volume = l.volume;
            state->subStates.emplace_back(layer);
        }
        player_->_musicStates.emplace_back(state);
        return state;
    }
    engine::AudioClip* Clip(const char* name, double seconds) {
        auto clip = engine::AudioClip::Create(
            name, std::vector<float>(static_cast<size_t>(seconds * AudioOutput::kSampleRate), 0.25f), 1,
            AudioOutput::kSampleRate);
        EXPECT_TRUE(clip.has_value());
        clips_.push_back(std::move(*clip));
        return clips_.back().get();
    }
    IMusicPlayer& Music() { return *audio_->MusicPlayer(); }
    // Adding one half rounds to the nearest whole frame, so 1.05 s becomes 21 frames even if the
    // division comes out slightly below 21. A time of 0 runs no frame at all.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    // What the player hears from the active bank: the clip of each playing, active track with its volume.
    struct Heard {
        std::string clip;
        float volume;
    };
    // Layers playing at volume 0 are included, since silent layers keep running; callers that want
    // the audible one must filter by volume.
    std::vector<Heard> ActiveBankHeard() {
        std::vector<Heard> heard;
        for (SubStateTrack& track : player_->ActiveBank()) {
            AudioSource* s = track.source();
            if (s != nullptr && s->sceneObject().activeSelf() && s->isPlaying() && s->clip() != nullptr)
                heard.push_back({s->clip()->name(), s->volume});
        }
        return heard;
    }
    // The one clip of the active bank above silence; empty when none or more than one.
    std::string AudibleOnActiveBank() {
        std::string audible;
        int count = 0;
        for (const Heard& h : ActiveBankHeard())
            if (h.volume > 0.001f) {
                audible = h.clip;
                ++count;
            }
        return count == 1 ? audible : std::string();
    }
    // Counts playing sources whatever their volume, so an old layer left running silently after a
    // crossfade is noticed too.
    int PlayingOnInactiveBank() {
        int playing = 0;
        for (SubStateTrack& track : player_->InactiveBank())
            if (track.source() != nullptr && track.source()->isPlaying()) ++playing;
        return playing;
    }

    Audio* audio_ = nullptr;
    AudioPauseManager* pauses_ = nullptr;
    MusicPlayer* player_ = nullptr;
    MusicState* gameplay_ = nullptr;
    MusicState* raid_ = nullptr;
    // These vectors own the assets that states, layers and the player point to, and they live
    // until the fixture is destroyed, after the test body and TearDown.
    std::vector<std::unique_ptr<engine::AudioClip>> clips_;
    std::vector<std::unique_ptr<MusicState>> states_;
    std::vector<std::unique_ptr<MusicSubState>> layers_;
};

TEST_F(MusicPlayerTest, StartUpBuildsBanksForTheLargestStateRegistersEverySourceAndStops) {
    // The result is not used; the call makes Audio bring the module up, which builds the banks
    // checked below.
    Music();
    EXPECT_EQ(player_->ActiveBank().size(), 3u);
    EXPECT_EQ(player_->InactiveBank().size(), 3u);
    // Two single-clip sources, the cinematic one and three per bank.
    EXPECT_EQ(pauses_->registeredCount(), 9);
    EXPECT_EQ(player_->currentState(), "Stopped");
    // An index of -1 means that no layer is current, both at start-up and after StopMusic.
    EXPECT_EQ(player_->currentSubStateIdx(), -1);
    for (auto* bank : {&player_->ActiveBank(), &player_->InactiveBank()})
        for (SubStateTrack& track : *bank)
            EXPECT_FALSE(track.source()->sceneObject().activeSelf());
}

TEST_F(MusicPlayerTest, ALayeredStateStartsEveryLayerOnOneClockSampleWithOnlyTheFirstAudible) {
    Music().ApplyMusic("Gameplay", 1.0f, 1.0f, 0.1f, true);
    // The inactive bank receives the new state. Later checks ask for ActiveBank() again, since the
    // roles swap in between.
    std::vector<SubStateTrack>& incoming = player_->InactiveBank();
    const PollUntil started(
        "the first layer is on", [&] { return incoming[0].source()->sceneObject().activeSelf(); },
        Poll::Frames(20, kFrame));
    ASSERT_TRUE(started);
    const int frames = started.frames();
    ASSERT_LT(frames, 20);
    // With 0.05 s frames the 0.1 s delay takes at least two of them; the small allowance absorbs
    // floating-point rounding.
    EXPECT_GE(frames * kFrame, 0.1 - 1e-9) << "the state waits its delay first";
    // Read before another frame runs, so that the scheduled sample and the output clock below
    // belong to the same moment.
    const std::int64_t scheduled = incoming[0].source()->NextEventSample();
    for (SubStateTrack& track : incoming)
        EXPECT_EQ(track.source()->NextEventSample(), scheduled) << "every layer starts on the same sample";
    EXPECT_NEAR(static_cast<double>(scheduled), static_cast<double>(AudioOutput::samplesRendered() + 48000),
                kFrameSamples);
    EXPECT_TRUE(player_->activeBankIsA()) << "the banks flip only after the fade-out";

    // This is 21 frames, one more than the 1.0 s fade-out needs, so the swap has happened.
    Run(1.05);
    EXPECT_FALSE(player_->activeBankIsA());
    std::vector<Heard> heard = ActiveBankHeard();
    ASSERT_EQ(heard.size(), 3u);
    // A layer is played at its own volume times 0.05, so Calm at 1.0 ends at 0.05 while the other
    // two stay at 0.
    EXPECT_FLOAT_EQ(heard[0].volume, 1.0f * 0.05f);
    EXPECT_FLOAT_EQ(heard[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(heard[2].volume, 0.0f);
    const std::int64_t position = player_->ActiveBank()[0].source()->timeSamples();
    // Without this check, layers that had never started would pass the comparison below, all
    // standing at 0.
    EXPECT_GT(position, 0);
    for (SubStateTrack& track : player_->ActiveBank())
        EXPECT_EQ(track.source()->timeSamples(), position) << "the layers stay in step";
    EXPECT_EQ(PlayingOnInactiveBank(), 0);
}

TEST_F(MusicPlayerTest, TheSameStateIsIgnoredOnlyWhenAskedAndOtherwiseRebuiltOnTheOtherBank) {
    Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, true);
    Run(1.0);
    ASSERT_FALSE(player_->activeBankIsA());
    // The last argument decides about a repeat: true leaves the state on bank B, whereas false
    // below rebuilds it and swaps back to A. A rebuild here would already show as a swap.
    Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, true);
    Run(1.0);
    EXPECT_FALSE(player_->activeBankIsA());
    Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, false);
    Run(1.0);
    EXPECT_TRUE(player_->activeBankIsA());
    EXPECT_EQ(AudibleOnActiveBank(), "calm");
}

// A newer state applied while an older one waits or crossfades still ends audible on the bank named active.
TEST_F(MusicPlayerTest, QuickSuccessiveStatesEndWithTheLastOneAudibleOnTheActiveBank) {
    // Against a 0.1 s delay and 1.0 s fades, gaps of 0 and 0.05 replace a state that is still
    // waiting, 0.5 and 1.0 one that is crossfading, and 3.0 one that has settled.
    for (double gap : {0.0, 0.05, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(gap);
        Music().StopMusic();
        Run(0.5);
        Music().ApplyMusic("Gameplay", 1.0f, 1.0f, 0.1f, true);
        Run(gap);
        Music().ApplyMusic("Raid", 1.0f, 1.0f, 0.1f, true);
        // Two seconds cover the delay and the full crossfade, 1.1 s together.
        Run(2.0);
        EXPECT_EQ(AudibleOnActiveBank(), "explore");
        EXPECT_EQ(PlayingOnInactiveBank(), 0);
        EXPECT_EQ(player_->currentMusicState(), raid_);

        Music().ApplySubState("Fight", 0.5f, 0.5f, true);
        Run(1.0);
        EXPECT_EQ(AudibleOnActiveBank(), "fight") << "a later layer switch acts on the bank that is heard";
        EXPECT_EQ(player_->currentSubStateIdx(), 1);
    }
}

// An area asks for a state and one of its layers at once, or for a layer of a state not yet playing.
TEST_F(MusicPlayerTest, ALayerAskedForWithItsStateIsTheOneHeard) {
    struct Case {
        const char* name;
        double secondsBetween;  // -1: the layer is asked for while another state plays
    };
    for (const Case& c : {Case{"at once", 0.0}, Case{"while it waits", 0.05}, Case{"while it crossfades", 0.6},
                          Case{"from another state", -1.0}}) {
        SCOPED_TRACE(c.name);
        Music().StopMusic();
        // Starting from an audible Gameplay layer makes any leftover of the old state visible in
        // the checks at the end.
        Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, true);
        Run(1.0);
        ASSERT_EQ(AudibleOnActiveBank(), "calm");
        // In the -1 case Raid is never applied on its own, so the call below has to bring up both
        // the state and the layer.
        if (c.secondsBetween >= 0.0) {
            Music().ApplyMusic("Raid", 1.0f, 1.0f, 0.1f, true);
            Run(c.secondsBetween);
        }
        Music().ApplyMusicSubState("Raid", "Fight", 1.0f, 1.0f, true);
        // A state change of 1.1 s followed by a layer fade of 1.0 s still fits in this time.
        Run(3.0);
        EXPECT_EQ(AudibleOnActiveBank(), "fight");
        EXPECT_EQ(player_->currentSubStateIdx(), 1);
        EXPECT_FALSE(player_->isSubStateTransitioning());
        EXPECT_EQ(PlayingOnInactiveBank(), 0);
    }
}

TEST_F(MusicPlayerTest, ALayerSwitchFadesWithoutRestartingAndIgnoresRepeatsAndCallsDuringIt) {
    Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, true);
    Run(1.0);
    // Combat is already playing silently here. The clip lasts 8 s and the test runs about 2 s, so
    // it cannot wrap and a smaller position later would mean a restart.
    const std::int64_t before = player_->ActiveBank()[2].source()->timeSamples();
    // The old layer fades out in 0.5 s and the new one fades in over 1.0 s; the switch counts as
    // running until the longer of them is over.
    Music().ApplySubState("Combat", 0.5f, 1.0f, true);
    EXPECT_TRUE(player_->isSubStateTransitioning());
    Music().ApplySubState("Tense", 0.5f, 0.5f, true);  // ignored: a switch runs
    EXPECT_EQ(player_->currentSubStateIdx(), 0) << "the old layer stays current until the longer fade ends";
    Run(1.05);
    EXPECT_FALSE(player_->isSubStateTransitioning());
    EXPECT_EQ(player_->currentSubStateIdx(), 2);
    EXPECT_EQ(AudibleOnActiveBank(), "combat");
    // Combat's volume of 2.0 times 0.05 gives 0.1, twice the level of Calm.
    EXPECT_FLOAT_EQ(player_->ActiveBank()[2].source()->volume, 2.0f * 0.05f);
    EXPECT_GT(player_->ActiveBank()[2].source()->timeSamples(), before) << "the layer went on playing";
    EXPECT_EQ(player_->ActiveBank()[2].source()->timeSamples(), player_->ActiveBank()[0].source()->timeSamples());

    Music().ApplySubState("Combat", 0.5f, 0.5f, true);
    EXPECT_FALSE(player_->isSubStateTransitioning()) << "the current layer asked again changes nothing";
}

TEST_F(MusicPlayerTest, SubStateRequestsThatMatchNothingWarnAndChangeNothing) {
    struct Case {
        const char* name;
        bool withState;
        const char* layer;
        const char* warning;
    };
    for (const Case& c :
         {Case{"no state", false, "Calm", "[MusicPlayer] Can't ApplySubState: no MusicState is active."},
          Case{"unknown layer", true, "Nope", "[MusicPlayer] Sub-State 'Nope' not in current MusicState."}}) {
        SCOPED_TRACE(c.name);
        Music().StopMusic();
        if (c.withState) {
            Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, true);
            Run(1.0);
        }
        // Clearing after the set-up leaves only what the request itself logs, so exactly one entry
        // can be demanded.
        ClearLog();
        // This is -1 when nothing plays and 0, the first layer, once Gameplay is up; a failed
        // request must leave either as it was.
        const int index = player_->currentSubStateIdx();
        Music().ApplySubState(c.layer);
        ASSERT_EQ(Logged().size(), 1u);
        EXPECT_EQ(Logged()[0], c.warning);
        EXPECT_EQ(player_->currentSubStateIdx(), index);
        EXPECT_FALSE(player_->isSubStateTransitioning());
    }
    ClearLog();
    // Naming the state together with the layer gives a different warning, which quotes the state's
    // name.
    Music().ApplyMusicSubState("Gameplay", "Nope");
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0], "[MusicPlayer] Sub-State 'Nope' not in 'Gameplay'");
}

TEST_F(MusicPlayerTest, ASingleClipStateCrossfadesAndStopsTheOldSourceAfterExactlyTheFadeOut) {
    Music().ApplyMusic("Farm", 1.0f, 1.0f, 0.1f, true);
    // The 0.1 s delay and the 1.0 s fades are just over, and the clip has moved to source B, so
    // the next one goes to A.
    Run(1.1);
    const LegacyHandler& legacy = player_->legacy();
    ASSERT_EQ(legacy.active(), legacy.sourceB());
    EXPECT_FLOAT_EQ(legacy.sourceB()->volume, 0.05f);
    EXPECT_TRUE(legacy.sourceB()->isPlaying());

    Music().ApplyMusic("Boss", 1.0f, 2.0f, 0.1f, true);
    // No frame has run since the call: the new clip is assigned and playing at once, despite the
    // delay passed in.
    EXPECT_EQ(legacy.sourceA()->clip()->name(), "boss");
    EXPECT_TRUE(legacy.sourceA()->isPlaying());
    Run(0.9);
    EXPECT_TRUE(legacy.sourceB()->isPlaying()) << "the old clip plays to the end of its fade-out";
    // In total 1.05 s have now passed, less than delay plus fade-out would take, so the old clip's
    // stop depends on the 1.0 s fade-out alone.
    Run(0.15);
    EXPECT_FALSE(legacy.sourceB()->isPlaying());
    EXPECT_EQ(legacy.active(), legacy.sourceA());
    EXPECT_LT(legacy.sourceA()->volume, 0.05f) << "the new clip fades in over its own, longer time";
    // At 2.05 s the two-second fade-in is complete and the volume reaches 0.05.
    Run(1.0);
    EXPECT_FLOAT_EQ(legacy.sourceA()->volume, 0.05f);
}

TEST_F(MusicPlayerTest, AnUnknownKeyWarnsBecomesTheCurrentStateAndLeavesTheMusicPlaying) {
    Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, true);
    Run(1.0);
    ClearLog();
    Music().ApplyMusic("Nowhere");
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0], "[MusicPlayer] No MusicState found for 'Nowhere'");
    // The name is taken over although nothing was found for it, so currentState() can differ from
    // the music being heard.
    EXPECT_EQ(player_->currentState(), "Nowhere");
    Run(1.0);
    EXPECT_EQ(AudibleOnActiveBank(), "calm");
}

TEST_F(MusicPlayerTest, StoppingSilencesEveryBankAndTheSingleClipSources) {
    Music().ApplyMusic("Farm", 0.5f, 0.5f, 0.0f, true);
    // Following a single clip with a layered state at once leaves both kinds of sources in use
    // when StopMusic is called.
    Music().ApplyMusic("Gameplay", 1.0f, 1.0f, 0.0f, true);
    Run(0.5);  // mid crossfade: layers already started on the idle bank
    Music().StopMusic();
    EXPECT_EQ(player_->currentState(), "Stopped");
    EXPECT_EQ(player_->currentSubStateIdx(), -1);
    EXPECT_EQ(player_->currentMusicState(), nullptr);
    // Longer than what remained of the crossfade, so a routine that survived the stop would have
    // started or raised something by now.
    Run(2.0);
    EXPECT_TRUE(ActiveBankHeard().empty());
    EXPECT_EQ(PlayingOnInactiveBank(), 0);
    EXPECT_FALSE(player_->legacy().sourceA()->isPlaying());
    EXPECT_FALSE(player_->legacy().sourceB()->isPlaying());
}

TEST_F(MusicPlayerTest, CinematicMusicPlaysItsClipAtItsVolumeAndNeedsAClip) {
    engine::AudioClip* clip = Clip("cinematic", 2.0);
    Music().PlayCinematicMusic(nullptr, 0.7f);
    EXPECT_FALSE(player_->cinematicSource()->isPlaying());
    Music().PlayCinematicMusic(clip, 0.7f);
    EXPECT_TRUE(player_->cinematicSource()->isPlaying());
    EXPECT_EQ(player_->cinematicSource()->clip(), clip);
    // Cinematic music gets the volume as passed, without the 0.05 factor of states and single
    // clips.
    EXPECT_FLOAT_EQ(player_->cinematicSource()->volume, 0.7f);
}

TEST_F(MusicPlayerTest, MusicKeepsItsTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.1f, true);
    // Game time stands still here, so the 0.1 s delay and the fades can only finish if they count
    // unscaled time.
    Run(1.0);
    EXPECT_EQ(AudibleOnActiveBank(), "calm");
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MusicPlayerTest, DestroyingTheModuleRemovesEverySourceItMade) {
    Music().ApplyMusic("Gameplay", 0.5f, 0.5f, 0.0f, true);
    Run(1.0);
    // Taken before the module goes, because a Ref can still be asked whether its object exists
    // when a plain pointer would dangle.
    const engine::Ref<AudioSource> legacy(player_->legacy().sourceA());
    const engine::Ref<AudioSource> layer(player_->ActiveBank()[0].source());
    player_->DestroyModule();
    Tick(kFrame);
    EXPECT_TRUE(legacy.IsNull());
    EXPECT_TRUE(layer.IsNull());
    EXPECT_EQ(player_->cinematicSource(), nullptr);
    EXPECT_FALSE(player_->IsInitialized());
}

}  // namespace
}  // namespace vexa::test
