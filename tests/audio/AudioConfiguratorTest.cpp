// How a pooled source is set up from a sound effect (clip, pitch, routing, 3D settings or the 3D defaults, air
// absorption, reverb), the distance gate measured from the active listener, and the real-time delayed call.
#include "audio/Modules/Playback/AudioConfigurator.h"

#include <gtest/gtest.h>

#include <set>

#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"
#include "audio/Modules/Playback/AudioSourcePool.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Time.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::Vector3;

// Calls the configurator's steps one by one on sources prepared by hand or taken from the pools,
// so each test sees what a single step writes and what it leaves alone. The listener's place
// matters to the distance and cutoff tests, which move it first.
class AudioConfiguratorTest : public PlaybackFixture {
protected:
    AudioConfigurator& Configurator() { return Engine().configurator(); }
    // A loose source, set the way the pool reset leaves one but with everything the configuration writes changed.
    AudioSource* DirtySource() {
        // The values are chosen to differ from what the tests expect to be written, so a setting
        // the configurator skipped shows up as its old value, for example a maxDistance of 99 or a
        // reverb mix of 0.25.
        auto* source = engine::SceneObject::Create("Loose")->AddComponent<AudioSource>();
        source->volume = 0.7f;
        source->pitch = 2.5f;
        source->priority = 3;
        source->loop = true;
        source->spatialBlend = 0.5f;
        source->dopplerLevel = 1.0f;
        source->spread = 10.0f;
        source->minDistance = 9.0f;
        source->maxDistance = 99.0f;
        source->rolloffMode = AudioRolloffMode::Logarithmic;
        source->reverbZoneMix = 0.25f;
        source->bypassReverbZones = true;
        return source;
    }
    // A 3D source taken from the engine's 3D pool, standing at `at`.
    AudioSource* Pooled3D(Vector3 at) {
        AudioSource* source = Engine().pool3D().GetFreeAudioSource(nullptr, nullptr);
        // An ASSERT macro returns void and cannot be used in a helper that returns a value, hence
        // EXPECT here.
        EXPECT_NE(source, nullptr);
        source->transform().SetPosition(at);
        return source;
    }
    engine::AudioLowPassFilter* FilterOf(const AudioSource* source) {
        // The 3D pool keeps a filter holder for each source it knows; a source without one gives
        // null here.
        AirAbsorptionFilterHolder* holder = Engine().pool3D().HolderOf(source);
        return holder != nullptr ? holder->Filter.Get() : nullptr;
    }
    void MoveListener(Vector3 to) {
        listener_->transform().SetPosition(to);
        // A frame runs after the move, so what is measured next is measured with the new position
        // in place.
        Tick();
    }
};

TEST_F(AudioConfiguratorTest, TheSourceTakesTheEffectsClipRoutingPriorityLoopAndHeldPitchAndStartsSilent) {
    engine::AudioMixer mixer;
    engine::AudioMixerGroup& sfx = mixer.AddGroup("SFX");
    SoundEffect* effect = Effect("Roar");
    // The effect already has one clip, so this one gets index 1, and index 2 is the first that
    // does not exist.
    effect->clips.push_back(Clip(0.5, 0.5f, "second"));
    effect->mixerRouting = engine::Ref<engine::AudioMixerGroup>(&sfx);
    effect->priority = 40;
    effect->loop = true;
    effect->ignoreListenerPause = true;
    // The pitch is held to the range -3 to 3 and multiplied afterwards: 5.0 becomes 3, and times
    // 0.5 gives 1.5, where multiplying first would give 2.5. A clip index out of range, on either
    // side, leaves the source without a clip but still sets the rest.
    struct Case {
        float pitch;
        float multiplier;
        int clipIndex;
        float expectedPitch;
        int expectedClip;  // -1: none
    } cases[] = {
        {1.2f, 2.0f, 0, 2.4f, 0},   {5.0f, 0.5f, 1, 1.5f, 1},  // held to 3 before the multiplier
        {-4.0f, 1.0f, 1, -3.0f, 1},                            // held to -3
        {1.0f, 1.0f, 2, 1.0f, -1},                             // no such clip
        {1.0f, 1.0f, -1, 1.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " x" << c.multiplier << " clip " << c.clipIndex);
        effect->pitch = c.pitch;
        AudioSource* source = DirtySource();
        Configurator().ConfigureAudioSource(source, effect, c.multiplier, c.clipIndex);
        EXPECT_FLOAT_EQ(source->pitch, c.expectedPitch);
        EXPECT_EQ(source->clip(), c.expectedClip < 0 ? nullptr : effect->clips[c.expectedClip].Get());
        EXPECT_EQ(source->outputAudioMixerGroup(), &sfx);
        EXPECT_EQ(source->priority, 40);
        EXPECT_TRUE(source->loop);
        // The source came in at 0.7. Configuring leaves it at zero, so raising the volume is up to
        // whoever starts the play.
        EXPECT_FLOAT_EQ(source->volume, 0.0f);
        EXPECT_TRUE(source->ignoreListenerPause);
    }
    // A missing source or a missing effect has to be tolerated; there is nothing to check but that
    // the calls return.
    Configurator().ConfigureAudioSource(nullptr, effect, 1.0f, 0);
    Configurator().ConfigureAudioSource(DirtySource(), nullptr, 1.0f, 0);
}

TEST_F(AudioConfiguratorTest, APitchRangeDrawsEachPlayWithinTheSliderTimesTheMultiplier) {
    SoundEffect* effect = Effect("Step");
    effect->pitchRange = true;
    // If the fixed pitch were used despite the range, it would give 3.0 times 0.5, or 1.5, far
    // outside the bounds below.
    effect->pitch = 3.0f;  // unused with a range
    effect->pitchSlider = {0.8f, 1.2f};
    std::set<float> drawn;
    // The slider 0.8 to 1.2 times 0.5 gives 0.4 to 0.6, with a little slack for float rounding.
    // 200 draws are plenty to land in both outer quarters: with an even spread, the chance of
    // missing one of them is 0.75 to the power of 200.
    for (int i = 0; i < 200; ++i) {
        AudioSource* source = DirtySource();
        Configurator().ConfigureAudioSource(source, effect, 0.5f, 0);
        ASSERT_GE(source->pitch, 0.4f - 1e-6f);
        ASSERT_LE(source->pitch, 0.6f + 1e-6f);
        drawn.insert(source->pitch);
    }
    EXPECT_GT(drawn.size(), 50u) << "each play draws its own pitch";
    EXPECT_LT(*drawn.begin(), 0.45f);
    EXPECT_GT(*drawn.rbegin(), 0.55f);
}

TEST_F(AudioConfiguratorTest, A2DPlayIsFlatWithoutDopplerWhateverItsSettings) {
    SoundEffect* effect = Effect("Click");
    SoundSettings3D* settings = Settings3D();
    // The effect asks for full 3D blend and doppler, so the zeros below can come only from the
    // play being 2D.
    settings->blend = 1.0f;
    settings->dopplerLevel = 2.0f;
    effect->soundSettings3D = engine::Ref<SoundSettings3D>(settings);
    AudioSource* source = DirtySource();
    Configurator().ConfigureSpatial(source, effect, false);
    EXPECT_FLOAT_EQ(source->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(source->dopplerLevel, 0.0f);
    // 99 is the value DirtySource set, so the settings' own distance was not applied.
    EXPECT_FLOAT_EQ(source->maxDistance, 99.0f) << "a 2D play leaves the distances alone";
    // The warning about missing settings belongs to 3D plays, and this effect has settings anyway.
    EXPECT_EQ(Logged("No SoundSettings3D"), 0);
}

TEST_F(AudioConfiguratorTest, A3DPlayWithoutSettingsUsesTheConfiguratorsDefaultsAndSaysSo) {
    // The effect is left without 3D settings, which is what sends a 3D play to the defaults.
    SoundEffect* effect = Effect("Rustle");
    AudioSource* source = DirtySource();
    Configurator().ConfigureSpatial(source, effect, true);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    // A zero minimum distance, a range of 5 and a full 180 degree spread are the configurator's
    // starting values. The range of 5 is also what the distance gate uses for an effect without
    // settings.
    EXPECT_FLOAT_EQ(source->minDistance, 0.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 5.0f);
    EXPECT_FLOAT_EQ(source->spread, 180.0f);
    EXPECT_FLOAT_EQ(source->dopplerLevel, 0.0f);
    EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);
    EXPECT_EQ(Logged("No SoundSettings3D assigned for 'Rustle'. Using defaults."), 1);

    // The defaults are the configurator's current values, not constants.
    Configurator().Default3DBlend = 0.5f;
    Configurator().Default3DMinDistance = 2.0f;
    Configurator().Default3DMaxDistance = 30.0f;
    Configurator().Default3DSpread = 90.0f;
    // A fresh dirty source, so the second set of numbers cannot be left over from the first pass.
    source = DirtySource();
    Configurator().ConfigureSpatial(source, effect, true);
    EXPECT_FLOAT_EQ(source->spatialBlend, 0.5f);
    EXPECT_FLOAT_EQ(source->minDistance, 2.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 30.0f);
    EXPECT_FLOAT_EQ(source->spread, 90.0f);
}

TEST_F(AudioConfiguratorTest, A3DPlayTakesItsSettingsAndTheCustomCurvesOnlyWhenAsked) {
    // The two curves differ from each other, so one landing in the other's place would be noticed.
    const engine::AnimationCurve volume = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.25f);
    const engine::AnimationCurve blend = engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.9f);
    struct Case {
        bool customVolume;
        bool customBlend;
        bool spatialize;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.customVolume << c.customBlend << c.spatialize);
        SoundEffect* effect = Effect("Drum");
        SoundSettings3D* settings = Settings3D();
        settings->dopplerLevel = 0.3f;
        settings->blend = 0.75f;
        settings->minDistance = 2.0f;
        settings->maxDistance = 40.0f;
        // Logarithmic is what the source gets when no custom volume curve is asked for; with one,
        // the mode has to become Custom whatever is set here.
        settings->rolloffMode = AudioRolloffMode::Logarithmic;
        settings->spread = 45;
        settings->useCustomVolumeCurves = c.customVolume;
        settings->volumeCurve = volume;
        settings->useCustomBlendCurves = c.customBlend;
        settings->blendCurve = blend;
        effect->soundSettings3D = engine::Ref<SoundSettings3D>(settings);
        effect->spatialize = c.spatialize;
        AudioSource* source = DirtySource();
        // Copied before the call, because without a custom blend curve the source is expected to
        // keep the one it had.
        const engine::AnimationCurve untouched = source->spatialBlendCurve;
        Configurator().ConfigureSpatial(source, effect, true);
        EXPECT_FLOAT_EQ(source->dopplerLevel, 0.3f);
        EXPECT_FLOAT_EQ(source->spatialBlend, 0.75f);
        EXPECT_FLOAT_EQ(source->minDistance, 2.0f);
        EXPECT_FLOAT_EQ(source->maxDistance, 40.0f);
        EXPECT_FLOAT_EQ(source->spread, 45.0f);
        EXPECT_EQ(source->rolloffMode, c.customVolume ? AudioRolloffMode::Custom : AudioRolloffMode::Logarithmic);
        if (c.customVolume) EXPECT_EQ(source->rolloffCurve, volume);
        EXPECT_EQ(source->spatialBlendCurve, c.customBlend ? blend : untouched);
        EXPECT_EQ(source->spatialize, c.spatialize);
    }
    EXPECT_EQ(Logged("No SoundSettings3D"), 0);
}

// The holder keeps the effect's cutoffs and the shorter of the two ranges for the per-frame update; the cutoff is set
// for where the source stands when it is configured.
TEST_F(AudioConfiguratorTest, AirAbsorptionSwitchesThePooledFilterOnWithTheEffectsCutoffsOrOffWithoutIt) {
    // With the listener at x = 2, a source at x = 7 is 5 away.
    MoveListener({2.0f, 0.0f, 0.0f});
    // The range is the smaller of maxDistance and airRange, and the cutoff falls from 8000 to 2000
    // along it. In the first row 5 of 10 gives 8000 - 3000 = 5000; in the second, 2 of 4 gives the
    // same. At -30 the source is 32 away, and the cutoff stops at the minimum instead of going on
    // below it.
    struct Case {
        float maxDistance;
        float airRange;
        float sourceX;
        float cutoff;
    } cases[] = {
        {500.0f, 10.0f, 7.0f, 8000.0f - 0.5f * 6000.0f},  // the air range is the shorter: halfway
        {4.0f, 10.0f, 4.0f, 8000.0f - 0.5f * 6000.0f},    // the rolloff end is the shorter: halfway
        {500.0f, 10.0f, 2.0f, 8000.0f},                   // at the listener
        {500.0f, 10.0f, -30.0f, 2000.0f},                 // beyond the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxDistance << " " << c.airRange << " at " << c.sourceX);
        SoundEffect* effect = Effect("Wind");
        SoundSettings3D* settings = Settings3D();
        settings->EnableAirAbsorption = true;
        settings->AirAbsorptionMinCutoff = 2000.0f;
        settings->AirAbsorptionMaxCutoff = 8000.0f;
        settings->maxDistance = c.maxDistance;
        settings->MaxAirAbsorptionDistance = c.airRange;
        effect->soundSettings3D = engine::Ref<SoundSettings3D>(settings);
        // The sources are not handed back between rows, so each row configures one still in the
        // state the pool gives out.
        AudioSource* source = Pooled3D({c.sourceX, 0.0f, 0.0f});
        engine::AudioLowPassFilter* filter = FilterOf(source);
        ASSERT_NE(filter, nullptr);
        // A pooled source starts with its filter off, so the check after the call shows that
        // configuring switched it on.
        ASSERT_FALSE(filter->enabled());
        Configurator().ConfigureAirAbsorption(effect, source);
        EXPECT_TRUE(filter->enabled());
        EXPECT_FLOAT_EQ(filter->cutoffFrequency, c.cutoff);
        const AirAbsorptionFilterHolder* holder = Engine().pool3D().HolderOf(source);
        EXPECT_FLOAT_EQ(holder->airAbsorptionMinCutoff, 2000.0f);
        EXPECT_FLOAT_EQ(holder->airAbsorptionMaxCutoff, 8000.0f);
        // The holder stores the range already reduced to the shorter one, so a later update has no
        // need of the effect.
        EXPECT_FLOAT_EQ(holder->maxDistance, std::min(c.maxDistance, c.airRange));

        // The same source configured next for an effect without air absorption: the filter goes off.
        settings->EnableAirAbsorption = false;
        Configurator().ConfigureAirAbsorption(effect, source);
        EXPECT_FALSE(filter->enabled());
    }
}

TEST_F(AudioConfiguratorTest, AirAbsorptionLeavesSourcesAloneWithoutSettingsOrWithoutAHolder) {
    SoundEffect* flat = Effect("Flat");
    AudioSource* pooled = Pooled3D({1.0f, 0.0f, 0.0f});
    engine::AudioLowPassFilter* filter = FilterOf(pooled);
    ASSERT_NE(filter, nullptr);
    // The filter is switched on by hand with an odd cutoff, so that either switching it off or
    // recalculating it would be seen.
    filter->SetEnabled(true);
    filter->cutoffFrequency = 1234.0f;
    // No settings at all differs from settings with air absorption off: here the filter is left as
    // it is, while the latter switches it off.
    Configurator().ConfigureAirAbsorption(flat, pooled);
    EXPECT_TRUE(filter->enabled());
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, 1234.0f);

    SoundEffect* airy = Effect("Airy");
    SoundSettings3D* settings = Settings3D();
    settings->EnableAirAbsorption = true;
    airy->soundSettings3D = engine::Ref<SoundSettings3D>(settings);
    // Sources from the 2D pool carry no filter holder. Configuring must accept that and must not
    // add a filter of its own.
    AudioSource* source2D = Engine().pool2D().GetFreeAudioSource(airy, nullptr);
    ASSERT_NE(source2D, nullptr);
    Configurator().ConfigureAirAbsorption(airy, source2D);
    EXPECT_EQ(source2D->GetComponent<engine::AudioLowPassFilter>(), nullptr);
    // Either argument may be null, and both calls have to return quietly.
    Configurator().ConfigureAirAbsorption(airy, nullptr);
    Configurator().ConfigureAirAbsorption(nullptr, pooled);
}

TEST_F(AudioConfiguratorTest, TheCutoffIsMeasuredFromTheActiveListenerOverTheShorterRange) {
    SoundEffect* effect = Effect("Horn");
    SoundSettings3D* settings = Settings3D();
    // The rolloff end of 8 is shorter than the air range of 20, so 8 is the range the cutoff falls
    // over.
    settings->maxDistance = 8.0f;
    settings->MaxAirAbsorptionDistance = 20.0f;
    effect->soundSettings3D = engine::Ref<SoundSettings3D>(settings);
    MoveListener({0.0f, 0.0f, 10.0f});
    // No cutoffs are set here, so the defaults apply, 22000 at the listener and 1000 at the end of
    // the range. A source at z = 12 is 2 away, a quarter of 8, which gives 22000 - 5250 = 16750;
    // one raised to y = 6 is 6 away, or three quarters. The last is 10 away and stays at the
    // minimum.
    struct Case {
        Vector3 at;
        float cutoff;
    } cases[] = {
        {{0.0f, 0.0f, 10.0f}, 22000.0f},
        {{0.0f, 0.0f, 12.0f}, 22000.0f - 0.25f * 21000.0f},
        {{0.0f, 6.0f, 10.0f}, 22000.0f - 0.75f * 21000.0f},
        {{0.0f, 0.0f, 18.0f}, 1000.0f},  // exactly at the range
        {{0.0f, 0.0f, 0.0f}, 1000.0f},   // beyond it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.y << "," << c.at.z);
        EXPECT_FLOAT_EQ(Configurator().CalculateCutoffFrequency(effect, c.at), c.cutoff);
    }
}

TEST_F(AudioConfiguratorTest, ReverbFollowsTheEffectsSwitchAndTheMixComesOnlyFromItsSettings) {
    SoundEffect* effect = Effect("Cave");
    effect->ignoreReverbZone = false;
    AudioSource* source = DirtySource();
    Configurator().ConfigureReverb(effect, source);
    EXPECT_FALSE(source->bypassReverbZones);
    // 0.25 is the mix DirtySource set. The bypass switch comes from the effect itself, so it is
    // written even without settings.
    EXPECT_FLOAT_EQ(source->reverbZoneMix, 0.25f) << "no 3D settings: the mix is left as it was";

    SoundSettings3D* settings = Settings3D();
    settings->reverbZoneMix = 0.6f;
    effect->soundSettings3D = engine::Ref<SoundSettings3D>(settings);
    // The same source is configured again with the switch turned, which shows that the bypass is
    // written both ways, not just cleared.
    effect->ignoreReverbZone = true;
    Configurator().ConfigureReverb(effect, source);
    EXPECT_TRUE(source->bypassReverbZones);
    EXPECT_FLOAT_EQ(source->reverbZoneMix, 0.6f);
}

// The point is the position when given, else the live target's, else the origin; a point exactly at the range passes.
TEST_F(AudioConfiguratorTest, TheDistanceGateMeasuresTheRightPointAgainstTheRangeFromTheListener) {
    // From x = 3 with a range of 10, the point at 13 lies exactly on the limit. These numbers are
    // exact in float, so the squares compare as 100 against 100 and the point passes; 13.01 does
    // not.
    MoveListener({3.0f, 0.0f, 0.0f});
    SoundEffect* ranged = Effect("Ranged");
    SoundSettings3D* settings = Settings3D();
    settings->maxDistance = 10.0f;
    ranged->soundSettings3D = engine::Ref<SoundSettings3D>(settings);
    // Without settings the gate falls back to the default range, so the origin, 3 away, still
    // passes while the point at 13 fails.
    SoundEffect* bare = Effect("Bare");  // the default range, 5
    engine::Transform* near = Point("Near", {5.0f, 0.0f, 0.0f});
    engine::Transform* far = Point("Far", {20.0f, 0.0f, 0.0f});
    const Vector3 atRange(13.0f, 0.0f, 0.0f);
    const Vector3 beyond(13.01f, 0.0f, 0.0f);
    const Vector3 close(4.0f, 0.0f, 0.0f);
    // The position is passed as a pointer so that a row can leave it out. The row with a close
    // position and a far target passes only if the position takes precedence.
    struct Case {
        const char* label;
        const SoundEffect* effect;
        const Vector3* position;
        engine::Transform* target;
        bool passes;
    } cases[] = {
        {"exactly at the range", ranged, &atRange, nullptr, true},
        {"just beyond", ranged, &beyond, nullptr, false},
        {"the position beats the target", ranged, &close, far, true},
        {"the target without a position", ranged, nullptr, far, false},
        {"a near target", ranged, nullptr, near, true},
        {"neither: the origin, 3 away", ranged, nullptr, nullptr, true},
        {"the default range", bare, &close, nullptr, true},
        {"beyond the default range", bare, &atRange, nullptr, false},
        {"neither, the default range", bare, nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Configurator().IsSoundWithinMaxDistance(c.effect, c.position, c.target), c.passes);
    }
    // Two of the ranged rows fail, the point just beyond and the far target, and each refusal logs
    // once.
    EXPECT_EQ(Logged("Sound effect 'Ranged' is too far from the listener (sqrDistance: "), 2);
    // The point at 13 is 10 from the listener, so its square is 100 against the default 5 squared,
    // 25. The message carries squared values, which is worth knowing when reading a log.
    EXPECT_EQ(Logged("Sound effect 'Bare' is too far from the listener (sqrDistance: 100, sqrMax: 25)."), 1);
    // No effect means no range to test against, and the answer is a refusal, not a pass.
    EXPECT_FALSE(Configurator().IsSoundWithinMaxDistance(nullptr, &close, nullptr));

    // The listener moves: the same point is now out of reach.
    MoveListener({-20.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Configurator().IsSoundWithinMaxDistance(ranged, &close, nullptr));
}

// Real time: a frozen game still gets its delayed call; no delay waits for the next frame, never calls at once.
TEST_F(AudioConfiguratorTest, TheDelayedCallWaitsRealSecondsEvenWithTheGameFrozen) {
    // With the scale at zero game time stands still, so a routine waiting on scaled time would
    // never reach its call.
    engine::Time::SetTimeScale(0.0f);
    int late = 0;
    int soon = 0;
    audio_->StartRoutine(Configurator().DelayedCallRoutine(0.5f, [&] { ++late; }));
    audio_->StartRoutine(Configurator().DelayedCallRoutine(0.0f, [&] { ++soon; }));
    // An empty callback has to be waited out like any other; the frames below take this routine
    // past its 0.1 s.
    audio_->StartRoutine(Configurator().DelayedCallRoutine(0.1f, nullptr));
    // Starting the routine runs it up to its first wait, so a zero delay must still yield once
    // before calling.
    EXPECT_EQ(soon, 0);
    Tick();
    EXPECT_EQ(soon, 1);
    // With the tick before, 21 frames of 1/60 s make 0.35 s, short of the 0.5 s delay. The next 20
    // bring it to about 0.68 s.
    Frames(20);
    EXPECT_EQ(late, 0);
    Frames(20);
    EXPECT_EQ(late, 1);
    // Another second shows that each routine makes its call once and does not repeat it.
    Frames(60);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(soon, 1);
    // The time scale is shared by the whole engine, so it is set back to normal.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace vexa::test
