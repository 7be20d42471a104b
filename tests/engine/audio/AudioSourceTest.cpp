/*
 * Pins down to the sample when a source sounds and where it stands in its clip. The tests advance
 * the output by a known amount, call the source's controls in between, and read back the source's
 * state and the captured sound; constant clips make the edges of a sound plain. Starts and
 * position writes are run from tables through parameterised fixtures. Since nothing here clears
 * the capture, a captured frame number is also a time in samples since the test began.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "tests/engine/audio/AudioFixture.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;
using engine::AudioSource;

class AudioSourceTest : public AudioFixture {};

struct StartCase {
    const char* name;
    // A plain function pointer, which the lambdas in kStarts convert to because they capture
    // nothing.
    void (*start)(AudioSource&);
    // Counted in captured frames from the start of the test, not from the moment of the call.
    std::int64_t expectedFirstSample;
};

// The clock stands at 100 samples when each start is asked for; renders go in chunks that do not line up with it.
const StartCase kStarts[] = {
    {"PlayStartsAtTheNextSample", [](AudioSource& s) { s.Play(); }, 100},
    {"PlayDelayedCountsFromNow", [](AudioSource& s) { s.PlayDelayed(777.0f / AudioOutput::kSampleRate); }, 877},
    {"PlayScheduledInsideARender", [](AudioSource& s) { s.PlayScheduled(1234.0 / AudioOutput::kSampleRate); }, 1234},
    {"PlayScheduledOnAChunkEdge", [](AudioSource& s) { s.PlayScheduled(1024.0 / AudioOutput::kSampleRate); }, 1024},
    {"PlayScheduledInThePastStartsNow", [](AudioSource& s) { s.PlayScheduled(0.0005); }, 100},
};

class AudioSourceStartTest : public AudioFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AudioSourceStartTest, TheFirstSampleHeardIsTheOneAskedFor) {
    AudioSource* source = Source(Constant(0.5f, 4800));
    AudioOutput::Render(100);
    GetParam().start(*source);
    EXPECT_TRUE(source->isPlaying()) << "a waiting source counts as playing";
    // Together with the first 100, the renders end at samples 800, 1133 and 3133, so a start at
    // 877 or 1234 falls inside a render.
    AudioOutput::Render(700);
    AudioOutput::Render(333);
    AudioOutput::Render(2000);
    EXPECT_EQ(FirstSound(), GetParam().expectedFirstSample);
    EXPECT_GT(At(GetParam().expectedFirstSample + 10), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Starts, AudioSourceStartTest, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, AScheduledEndStopsOnItsSampleAndTheSourceReadsStopped) {
    AudioSource* source = Source(Constant(0.5f, 48000));
    source->PlayScheduled(300.0 / AudioOutput::kSampleRate);
    source->SetScheduledEndTime(2500.0 / AudioOutput::kSampleRate);
    AudioOutput::Render(1000);
    EXPECT_TRUE(source->isPlaying());
    AudioOutput::Render(3000);
    EXPECT_EQ(FirstSound(), 300);
    // The end is exclusive: with a scheduled end of 2500 the last sample heard is 2499.
    EXPECT_EQ(LastSound(), 2499);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, AnEndBeforeTheScheduledStartMeansItNeverSounds) {
    AudioSource* source = Source(Constant(0.5f, 48000));
    source->PlayScheduled(2000.0 / AudioOutput::kSampleRate);
    source->SetScheduledEndTime(1000.0 / AudioOutput::kSampleRate);
    AudioOutput::Render(4000);
    // The end at 1000 passes while the start at 2000 is still waiting; rendering on to 4000 shows
    // that the start does not fire later.
    EXPECT_EQ(FirstSound(), -1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseFallsSilentAndUnPauseGoesOnFromTheSamePlace) {
    AudioSource* source = Source(Constant(0.5f, 48000));
    source->Play();
    AudioOutput::Render(1000);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    const std::int64_t pausedAt = source->timeSamples();
    EXPECT_EQ(pausedAt, 1000);
    AudioOutput::Render(2000);
    EXPECT_EQ(FirstSound(1000), -1) << "silent while paused";
    EXPECT_EQ(source->timeSamples(), pausedAt);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    AudioOutput::Render(500);
    // The output goes on rendering silence during the pause: 1000 played plus 2000 paused puts the
    // next sound at frame 3000, while the clip position has not moved.
    EXPECT_EQ(FirstSound(1000), 3000);
    EXPECT_EQ(source->timeSamples(), pausedAt + 500);
}

TEST_F(AudioSourceTest, AClipThatEndsStopsTheSourceAndALoopKeepsGoing) {
    AudioSource* once = Source(Constant(0.25f, 1500), "Once");
    AudioSource* looped = Source(Constant(0.25f, 1500), "Looped");
    looped->loop = true;
    once->Play();
    looped->Play();
    AudioOutput::Render(4000);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->timeSamples(), 0);
    EXPECT_TRUE(looped->isPlaying());
    // Two full passes take 3000 samples, which leaves the third at 1000.
    EXPECT_EQ(looped->timeSamples(), 4000 % 1500);
}

TEST_F(AudioSourceTest, StopSilencesAtOnceAndRewinds) {
    AudioSource* source = Source(Constant(0.5f, 48000));
    source->Play();
    AudioOutput::Render(600);
    source->Stop();
    AudioOutput::Render(600);
    EXPECT_EQ(LastSound(), 599);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, AWrittenPositionIsWhereTheNextPlayBegins) {
    // A ramp, so the output says which clip sample it plays.
    std::vector<float> ramp(4800);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 4800.0f;
    AudioSource* source = Source(Keep(ramp));
    AudioOutput::Render(10);
    ASSERT_TRUE(source->SetTimeSamples(2400));
    source->Play();
    AudioOutput::Render(100);
    AudioOutput::Render(100);
    EXPECT_EQ(FirstSound(), 11) << "the output fades in a start inside a clip over its first render block";
    // Play began at output frame 10 on clip sample 2400, so frame 150 plays sample 2540. Dividing
    // neighbours cancels the output's gain and leaves the ratio of the two ramp values.
    EXPECT_NEAR(At(150) / At(151), 2540.0f / 2541.0f, 1e-5f);
    EXPECT_NEAR(source->time(), 2600.0f / AudioOutput::kSampleRate, 1e-6f);
}

struct PositionWrite {
    const char* name;
    bool withClip;
    double seconds;
    std::int64_t samples;
    bool accepted;
};

// The clip holds 4800 samples, 0.1 s at 48000 a second. Valid positions run from 0 to 4799, and
// without a clip even 0 is refused.
const PositionWrite kWrites[] = {
    {"NoClip", false, 0.0, 0, false},     {"Start", true, 0.0, 0, true},
    {"Inside", true, 0.05, 2400, true},   {"LastSample", true, 4799.0 / 48000.0, 4799, true},
    {"AtTheEnd", true, 0.1, 4800, false}, {"Negative", true, -0.01, -1, false},
};

class AudioSourcePositionTest : public AudioFixture, public ::testing::WithParamInterface<PositionWrite> {};

TEST_P(AudioSourcePositionTest, WritesOutsideTheClipAreRefusedAndLeaveThePosition) {
    const PositionWrite& w = GetParam();
    AudioSource* bySeconds = Source(w.withClip ? Constant(0.1f, 4800) : nullptr, "Seconds");
    AudioSource* bySamples = Source(w.withClip ? Constant(0.1f, 4800) : nullptr, "Samples");
    EXPECT_EQ(bySeconds->SetTime(static_cast<float>(w.seconds)), w.accepted);
    EXPECT_EQ(bySamples->SetTimeSamples(w.samples), w.accepted);
    // Nothing has been played, so a refused write must leave the position at 0.
    const std::int64_t expected = w.accepted ? w.samples : 0;
    EXPECT_EQ(bySeconds->timeSamples(), expected);
    EXPECT_EQ(bySamples->timeSamples(), expected);
}

INSTANTIATE_TEST_SUITE_P(Writes, AudioSourcePositionTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, RestartingTheOutputStopsAndRewindsEverySource) {
    AudioSource* a = Source(Constant(0.5f, 48000), "A");
    AudioSource* b = Source(Constant(0.5f, 48000), "B");
    a->Play();
    // Its start is 48000 samples away and has not come when the output restarts after 1000, so the
    // restart has to cancel a waiting source too.
    b->PlayDelayed(1.0f);
    AudioOutput::Render(1000);
    AudioOutput::RestartOutput();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(a->timeSamples(), 0);
    AudioOutput::Render(1000);
    EXPECT_EQ(LastSound(), 999);
}

TEST_F(AudioSourceTest, TheClockFollowsUnscaledTimeAndKeepsGoingWhileTheGameIsPaused) {
    AudioSource* source = Source(Constant(0.5f, 480000));
    source->Play();
    Tick(1.0 / 60.0);
    // One sixtieth of a second is 800 samples at 48000 a second.
    EXPECT_EQ(AudioOutput::samplesRendered(), 800);
    engine::Time::SetTimeScale(0.0f);
    Frames(59);
    // The other 59 frames run with the time scale at zero and still add 59 * 800 = 47200 samples.
    EXPECT_EQ(AudioOutput::samplesRendered(), 48000);
    EXPECT_DOUBLE_EQ(AudioOutput::dspTime(), 1.0);
    EXPECT_EQ(source->timeSamples(), 48000);
}

TEST_F(AudioSourceTest, ASourceWhoseClipGoesAwayStopsInsteadOfPlayingFreedSamples) {
    // Held by the test instead of clips_, so that it can be freed alone while the source still
    // plays it.
    auto owned = engine::AudioClip::Create("short-lived", std::vector<float>(48000, 0.5f), 1, 48000);
    ASSERT_TRUE(owned.has_value());
    AudioSource* source = Source(owned->get());
    source->Play();
    AudioOutput::Render(100);
    owned->reset();
    EXPECT_FALSE(source->isPlaying());
    AudioOutput::Render(100);
    EXPECT_EQ(LastSound(), 99);
}

}  // namespace
}  // namespace vexa::test
