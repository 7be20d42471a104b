#include "engine/audio/AudioOutput.h"

#include <AL/alc.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbZone.h"
#include "tests/engine/audio/AudioFixture.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;

class AudioOutputTest : public AudioFixture {};

// What the device held (a playing source with its filter, a clip's buffer, the reverb in use) goes with it, and the
// game can go on: the next play opens a new device and sounds as before.
TEST_F(AudioOutputTest, CloseTakesTheDeviceDownAndTheNextPlayOpensANewOne) {
    engine::SceneObject::Create("Ears")->AddComponent<engine::AudioListener>();
    engine::SceneObject::Create("Cave")->AddComponent<engine::AudioReverbZone>();
    engine::AudioSource* source = Source(Constant(0.5f, 48000));
    source->sceneObject().AddComponent<engine::AudioLowPassFilter>()->cutoffFrequency = 2000.0f;
    source->Play();
    AudioOutput::Render(480);
    ASSERT_TRUE(AudioOutput::deviceOpen());
    ASSERT_TRUE(source->isPlaying());
    const auto generation = AudioOutput::deviceGeneration();

    AudioOutput::Close();
    EXPECT_FALSE(AudioOutput::deviceOpen());
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_FALSE(source->isPlaying()) << "nothing plays without a device";
    EXPECT_NE(AudioOutput::deviceGeneration(), generation) << "names made on the old device are stale";
    AudioOutput::Close();  // twice is harmless
    EXPECT_FALSE(AudioOutput::deviceOpen());

    AudioOutput::ClearCaptured();
    source->Play();
    AudioOutput::Render(480);
    EXPECT_TRUE(AudioOutput::deviceOpen());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FirstSound(), 0) << "the clip is uploaded again to the new device";
    EXPECT_GT(Rms(100, 480), 0.1);
}

// A clip freed before the device closes takes its buffer with it; one freed after it leaves the stale name alone.
TEST_F(AudioOutputTest, ClipsFreedBeforeOrAfterTheCloseLeaveNothingBehind) {
    engine::AudioSource* source = Source(Constant(0.5f, 4800));
    source->Play();
    AudioOutput::Render(480);
    clips_.clear();  // the source stops and the buffer is gone
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(Constant(0.25f, 4800));
    source->Play();
    AudioOutput::Render(480);
    ASSERT_TRUE(source->isPlaying());
    AudioOutput::Close();
    clips_.clear();
    EXPECT_FALSE(AudioOutput::deviceOpen()) << "a clip freed after the close touches no device";
    EXPECT_EQ(source->clip(), nullptr);
}

}  // namespace
}  // namespace vexa::test
