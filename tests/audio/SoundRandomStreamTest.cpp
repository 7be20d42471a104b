// What sound draws (clip picks, pitches, delays) comes from its own stream: playing any number of sounds leaves the
// game's draws where they were.
#include <vector>

#include "audio/Modules/Playback/AudioPlayback.h"
#include "framework/utils/Random.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

class SoundRandomStreamTest : public PlaybackFixture {};

// Takes draws from the game's stream and so moves it on; equal results need the same seed set just
// before.
std::vector<float> GameDraws(int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(Random::value());
    return draws;
}

TEST_F(SoundRandomStreamTest, PlayingSoundsThatDrawLeavesTheGamesDrawsAsTheyWere) {
    SoundEffect* effect = Effect("Step");
    effect->clips.push_back(Clip(1.0));
    effect->clips.push_back(Clip(1.0));
    // This mode, the pitch range and the delay range each give a start something to draw: a clip,
    // a pitch and a delay.
    effect->mode = SoundEffect::Mode::RandomButNoRepeat;
    effect->pitchRange = true;
    effect->pitchSlider = {0.8f, 1.2f};
    effect->playDelayed = true;
    effect->playDelayedSlider = {0.0f, 0.1f};
    // Zero does not refuse anything here: all six starts below must succeed.
    effect->MaxConcurrentSounds = 0;

    Random::InitState(99);
    const std::vector<float> quiet = GameDraws(4);

    // The same seed rewinds the game's stream. If one of the six sounds drew from it, the four
    // draws afterwards would be shifted and differ from the quiet ones.
    Random::InitState(99);
    std::vector<float> pitches;
    for (int i = 0; i < 6; ++i) {
        engine::AudioSource* source = Playback().Play2D(effect);
        ASSERT_NE(source, nullptr) << i;
        pitches.push_back(source->pitch);
    }
    EXPECT_EQ(GameDraws(4), quiet);
    // The pitches still vary: the draws happened, on sound's stream.
    EXPECT_NE(pitches.front(), pitches.back());
    for (float pitch : pitches) {
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
    }
}

// The test source replaces the draws of sound's own stream too. All bits clear gives the low end,
// 0.5, and all bits set gives the high end, 1.5, so both ends of the range can be reached.
TEST_F(SoundRandomStreamTest, AFixedTestSourceStillPicksTheSoundsDraws) {
    SoundEffect* effect = Effect("Pitch");
    effect->pitchRange = true;
    effect->pitchSlider = {0.5f, 1.5f};
    const struct {
        std::uint32_t bits;
        float pitch;
    } cases[] = {{0u, 0.5f}, {0xFFFFFFFFu, 1.5f}};
    for (const auto& c : cases) {
        Random::SetSourceForTests([bits = c.bits] { return bits; });
        engine::AudioSource* source = Playback().Play2D(effect);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->pitch, c.pitch) << c.bits;
    }
    // The source is static and would outlive this test, so it is removed here.
    Random::SetSourceForTests(nullptr);
}

}  // namespace
}  // namespace vexa::test
