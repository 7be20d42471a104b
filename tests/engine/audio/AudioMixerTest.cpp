/*
 * Checks the mixer from two sides: the parameter values it stores and reports, and the level that
 * reaches the output. SetUp builds a small tree, with Game under Sounds and Music beside them, and
 * exposes a volume for each group plus a cutoff on Game. Tests set parameters or apply a snapshot,
 * and those about sound play a constant clip through a group and measure it. The gain cases are
 * compared as ratios to an unrouted source.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "tests/engine/audio/AudioFixture.h"

namespace vexa::test {
namespace {

using engine::AudioMixer;
using engine::AudioMixerGroup;
using engine::AudioMixerParameterKind;
using engine::AudioOutput;

class AudioMixerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        sounds_ = &mixer_.AddGroup("Sounds");
        game_ = &mixer_.AddGroup("Game", sounds_);
        music_ = &mixer_.AddGroup("Music");
        ASSERT_TRUE(mixer_.ExposeParameter("SoundsVol", *sounds_, AudioMixerParameterKind::Volume));
        ASSERT_TRUE(mixer_.ExposeParameter("GameVol", *game_, AudioMixerParameterKind::Volume));
        ASSERT_TRUE(mixer_.ExposeParameter("MusicVol", *music_, AudioMixerParameterKind::Volume));
        ASSERT_TRUE(mixer_.ExposeParameter("GameFilter", *game_, AudioMixerParameterKind::Cutoff));
    }

    // The steady level of a constant clip played through `group` (0 for none), after the start has settled.
    double LevelThrough(AudioMixerGroup* group) {
        engine::AudioSource* source = Source(Constant(0.5f, 48000));
        source->SetOutputAudioMixerGroup(group);
        const std::int64_t from = CapturedFrames();
        source->Play();
        AudioOutput::Render(2000);
        source->Stop();
        AudioOutput::Render(10);
        // The first 1000 frames are skipped to leave the start out. Counting from this call's
        // first frame lets several calls share one growing capture.
        return Rms(from + 1000, from + 2000);
    }

    // The three pointers below refer to groups made by this mixer, so they are good only while it
    // lives.
    AudioMixer mixer_;
    AudioMixerGroup* sounds_ = nullptr;
    AudioMixerGroup* game_ = nullptr;
    AudioMixerGroup* music_ = nullptr;
};

TEST_F(AudioMixerTest, ExposedParametersReadBackAndUnknownNamesFail) {
    EXPECT_TRUE(mixer_.SetFloat("GameVol", -12.0f));
    float value = 99.0f;
    EXPECT_TRUE(mixer_.GetFloat("GameVol", value));
    EXPECT_FLOAT_EQ(value, -12.0f);
    EXPECT_TRUE(mixer_.GetFloat("GameFilter", value));
    // The cutoff has not been set yet, so this is the value an exposed cutoff starts with.
    EXPECT_FLOAT_EQ(value, 22000.0f);

    value = 99.0f;
    EXPECT_FALSE(mixer_.GetFloat("NoSuchVol", value));
    EXPECT_FLOAT_EQ(value, 99.0f) << "a failed read leaves the caller's value";
    EXPECT_FALSE(mixer_.SetFloat("NoSuchVol", 0.0f));
    EXPECT_FALSE(mixer_.ExposeParameter("GameVol", *music_, AudioMixerParameterKind::Volume)) << "names are unique";
    AudioMixer other;
    // Another mixer's group, even its master, cannot be exposed through this one.
    EXPECT_FALSE(mixer_.ExposeParameter("Foreign", other.master(), AudioMixerParameterKind::Volume));
}

TEST_F(AudioMixerTest, VolumesAreClampedToTheMixersRange) {
    float value = 0.0f;
    mixer_.SetFloat("MusicVol", -200.0f);
    mixer_.GetFloat("MusicVol", value);
    EXPECT_FLOAT_EQ(value, -80.0f);
    mixer_.SetFloat("MusicVol", 40.0f);
    mixer_.GetFloat("MusicVol", value);
    EXPECT_FLOAT_EQ(value, 20.0f);
}

struct GroupGain {
    const char* name;
    float soundsDb;
    float gameDb;
    double expectedRatio;  // game group's level over an unrouted source's
};

// Decibels turn into gain as 10^(dB/20): -6.0206 gives 0.5, and the same on parent and child gives
// 0.5 * 0.5 = 0.25.
const GroupGain kGains[] = {
    {"Unity", 0.0f, 0.0f, 1.0},
    {"MinusSixOnTheGroup", 0.0f, -6.0206f, 0.5},
    {"ParentAndChildMultiply", -6.0206f, -6.0206f, 0.25},
    {"MinusEightySilences", -80.0f, 0.0f, 0.0},
    {"BoostAboveUnity", 0.0f, 6.0206f, 2.0},
};

class AudioMixerGainTest : public AudioMixerTest, public ::testing::WithParamInterface<GroupGain> {};

TEST_P(AudioMixerGainTest, AGroupsVolumeAndItsParentsScaleWhatItsSourcesPlay) {
    // Measured before the parameters change, so it serves as the reference for both ratios.
    const double open = LevelThrough(nullptr);
    ASSERT_GT(open, 0.05);
    mixer_.SetFloat("SoundsVol", GetParam().soundsDb);
    mixer_.SetFloat("GameVol", GetParam().gameDb);
    EXPECT_NEAR(LevelThrough(game_) / open, GetParam().expectedRatio, 0.01);
    EXPECT_NEAR(LevelThrough(music_) / open, 1.0, 0.01) << "a sibling group is untouched";
}

INSTANTIATE_TEST_SUITE_P(Gains, AudioMixerGainTest, ::testing::ValuesIn(kGains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioMixerTest, ASnapshotSetsItsParametersAndIsFoundByName) {
    // Missing is not an exposed parameter; the snapshot still applies the two that are.
    mixer_.AddSnapshot("Snapshot", {{"GameVol", -80.0f}, {"MusicVol", -6.0f}, {"Missing", 1.0f}});
    EXPECT_EQ(mixer_.FindSnapshot("Nothing"), nullptr);
    engine::AudioMixerSnapshot* snapshot = mixer_.FindSnapshot("Snapshot");
    ASSERT_NE(snapshot, nullptr);
    snapshot->TransitionTo(0.0f);
    float value = 0.0f;
    mixer_.GetFloat("MusicVol", value);
    EXPECT_FLOAT_EQ(value, -6.0f);
    // The tolerance is tight enough to tell silence from a tiny gain: -80 dB taken literally would
    // be 0.0001, which on a level of 0.5 leaves 0.00005.
    EXPECT_NEAR(LevelThrough(game_), 0.0, 1e-6);
}

// The output glides a gain change over one render block rather than clicking.
TEST_F(AudioMixerTest, AVolumeChangedWhilePlayingReachesTheOutputWithinARenderBlock) {
    engine::AudioSource* source = Source(Constant(0.5f, 48000));
    source->SetOutputAudioMixerGroup(game_);
    source->Play();
    AudioOutput::Render(2000);
    const double before = Rms(1000, 2000);
    mixer_.SetFloat("GameVol", -80.0f);
    AudioOutput::Render(2000);
    EXPECT_GT(before, 0.05);
    // The volume changes at frame 2000, so a window starting at 3100 leaves 1100 frames for the
    // glide to end.
    EXPECT_LT(Rms(3100, 4000), 1e-6);
}

}  // namespace
}  // namespace vexa::test
