/*
 * Checks low-pass filtering by playing a sine through a source, measuring its settled level and
 * comparing that with the same tone played open. Level does the playing and measuring, and the
 * tests pass it a small function that sets up the filter, the bypass or the mixer group before
 * Play. Results are compared as ratios, so the output's own gain drops out.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "tests/engine/audio/AudioFixture.h"

namespace vexa::test {
namespace {

using engine::AudioLowPassFilter;
using engine::AudioOutput;

class AudioLowPassFilterTest : public AudioFixture {
protected:
    // The steady level of a sine at `hz`, with the source set up by `configure` first.
    template <class F>
    double Level(float hz, F&& configure) {
        engine::AudioSource* source = Source(Sine(hz, 48000));
        configure(*source);
        // The capture keeps growing from one Level call to the next, so the window is counted from
        // where this call starts.
        const std::int64_t from = CapturedFrames();
        source->Play();
        AudioOutput::Render(6000);
        source->Stop();
        engine::Object::Destroy(&source->sceneObject());
        // The first 2000 frames are left out so that the start and the filter's settling do not
        // count.
        return Rms(from + 2000, from + 6000);
    }
};

TEST_F(AudioLowPassFilterTest, AMuffleLowersTheHighBandAndLeavesTheLowOne) {
    const auto open = [](engine::AudioSource&) {};
    const auto muffled = [](engine::AudioSource& s) {
        s.sceneObject().AddComponent<AudioLowPassFilter>()->cutoffFrequency = 500.0f;
    };
    const double highOpen = Level(12000.0f, open);
    const double highMuffled = Level(12000.0f, muffled);
    const double lowOpen = Level(100.0f, open);
    const double lowMuffled = Level(100.0f, muffled);
    // The open level is a divisor below, so it must be clearly above zero first.
    ASSERT_GT(highOpen, 0.05);
    EXPECT_LT(highMuffled / highOpen, 0.2);
    EXPECT_GT(lowMuffled / lowOpen, 0.9);
}

TEST_F(AudioLowPassFilterTest, ADisabledFilterOrABypassLetsTheHighBandThrough) {
    const double open = Level(12000.0f, [](engine::AudioSource&) {});
    const double disabled = Level(12000.0f, [](engine::AudioSource& s) {
        auto* f = s.sceneObject().AddComponent<AudioLowPassFilter>();
        f->cutoffFrequency = 500.0f;
        f->SetEnabled(false);
    });
    const double bypassed = Level(12000.0f, [](engine::AudioSource& s) {
        s.sceneObject().AddComponent<AudioLowPassFilter>()->cutoffFrequency = 500.0f;
        s.bypassEffects = true;
    });
    EXPECT_NEAR(disabled / open, 1.0, 0.02);
    EXPECT_NEAR(bypassed / open, 1.0, 0.02);
}

TEST_F(AudioLowPassFilterTest, AGroupCutoffMufflesEverySourceRoutedThroughItOrItsChildren) {
    engine::AudioMixer mixer;
    engine::AudioMixerGroup& sounds = mixer.AddGroup("Sounds");
    engine::AudioMixerGroup& game = mixer.AddGroup("Game", &sounds);
    ASSERT_TRUE(mixer.ExposeParameter("SoundsFilter", sounds, engine::AudioMixerParameterKind::Cutoff));
    // The source goes to the child group while the cutoff sits on its parent, so the drop shows
    // that the parent's cutoff reaches down.
    const double open = Level(12000.0f, [&](engine::AudioSource& s) { s.SetOutputAudioMixerGroup(&game); });
    mixer.SetFloat("SoundsFilter", 400.0f);
    const double muffled = Level(12000.0f, [&](engine::AudioSource& s) { s.SetOutputAudioMixerGroup(&game); });
    EXPECT_LT(muffled / open, 0.2);
}

}  // namespace
}  // namespace vexa::test
