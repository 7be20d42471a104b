/*
 * Checks the volume fade that a routine applies to an audio source. The routine runs on one
 * object's source while the faded source sits on another, so the fade can outlive what it fades.
 * Each test drives frames by hand and reads the volume afterwards.
 */
#include "audio/Components/FadeAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class FadeAudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host_ = engine::SceneObject::Create("Host")->AddComponent<engine::AudioSource>();
        source_ = engine::SceneObject::Create("Source")->AddComponent<engine::AudioSource>();
        source_->volume = 0.8f;
    }
    engine::AudioSource* host_ = nullptr;
    engine::AudioSource* source_ = nullptr;
};

TEST_F(FadeAudioSourceTest, TheVolumeMovesLinearlyOnGameTimeToItsTarget) {
    struct Case {
        float timeScale;
        int frames;  // of 0.05 s
        float volume;
    } cases[] = {{1.0f, 10, 0.5f}, {1.0f, 20, 0.2f}, {1.0f, 30, 0.2f}, {0.5f, 20, 0.5f}, {0.0f, 20, 0.8f}};
    // The fade goes from 0.8 to 0.2 in one second of scaled time: 10 frames of 0.05 s give 0.5,
    // and at half speed it takes 20 frames to get there.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << " " << c.frames);
        source_->volume = 0.8f;
        engine::Time::SetTimeScale(c.timeScale);
        Tick(0.05);
        engine::RoutineHandle fade = host_->StartRoutine(FadeAudioSource::StartFade(source_, 1.0f, 0.2f));
        // Starting the routine already runs its first step with the delta of the Tick above, so
        // one frame fewer is left to run.
        Frames(c.frames - 1, 0.05);
        EXPECT_NEAR(source_->volume, c.volume, 1e-4f);
        // An unfinished fade would keep moving the volume in the next case.
        host_->StopRoutine(fade);
    }
}

TEST_F(FadeAudioSourceTest, ANonPositiveDurationLeavesTheVolumeAndAGoneSourceEndsTheFade) {
    for (float duration : {0.0f, -1.0f}) {
        host_->StartRoutine(FadeAudioSource::StartFade(source_, duration, 0.2f));
        Frames(5);
        EXPECT_FLOAT_EQ(source_->volume, 0.8f);
    }
    host_->StartRoutine(FadeAudioSource::StartFade(source_, 1.0f, 0.0f));
    engine::Object::Destroy(&source_->sceneObject());
    Frames(5);
}

}  // namespace
}  // namespace vexa::test
