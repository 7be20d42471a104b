/*
 * Pauses, resumes and resets real audio sources and judges the result by their playback position.
 * Sources are registered first; a pause saves the state of each and silences it, and a resume
 * restores those states and clears them. Rendering output is what moves a position forward, while
 * engine frames are needed only for destroyed objects to disappear. Positions are counted in clip
 * samples, so pitch scales how far a render moves them.
 */
#include "audio/Modules/Core/AudioPauseManager.h"

#include "audio/Modules/Core/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;
using engine::AudioSource;

class AudioPauseManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 96000 samples are far more than any test here plays, so no source stops merely because
        // its clip ran out.
        auto clip = engine::AudioClip::Create("hum", std::vector<float>(96000, 0.25f), 1, AudioOutput::kSampleRate);
        ASSERT_TRUE(clip.has_value());
        // The sources receive only a raw pointer to the clip, so the fixture keeps ownership.
        clip_ = std::move(*clip);
        auto* object = engine::SceneObject::Create("Audio");
        audio_ = object->AddComponent<Audio>();
        manager_ = object->AddComponent<AudioPauseManager>();
        audio_->SetPauseManagerModule(manager_);
    }
    IAudioPauseManager& Pauses() { return *audio_->PauseManager(); }
    // Returns a source that is registered but not yet playing; each test starts the ones it needs.
    AudioSource* Registered(const char* name) {
        auto* source = engine::SceneObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(clip_.get());
        Pauses().RegisterAudioSource(source);
        return source;
    }

    std::unique_ptr<engine::AudioClip> clip_;
    Audio* audio_ = nullptr;
    AudioPauseManager* manager_ = nullptr;
};

TEST_F(AudioPauseManagerTest, AnAdResetRestoresEverySourceAndPlaysOnlyThoseThatWerePlaying) {
    AudioSource* playing = Registered("Playing");
    playing->volume = 0.6f;
    playing->pitch = 1.25f;
    playing->Play();
    AudioSource* looping = Registered("Looping");
    looping->loop = true;
    looping->Play();
    AudioSource* stopped = Registered("Stopped");
    stopped->volume = 0.3f;
    // Gives the stopped source a position other than zero, so that losing it in the reset would
    // show.
    ASSERT_TRUE(stopped->SetTimeSamples(1000));
    AudioSource* doomed = Registered("Doomed");
    doomed->Play();
    AudioOutput::Render(4800);
    engine::Object::Destroy(&doomed->sceneObject());
    // A frame of zero length lets the destruction take effect without adding time.
    Tick(0.0);
    const std::int64_t playedTo = playing->timeSamples();
    // 4800 output samples at pitch 1.25 advance the clip by 6000.
    ASSERT_EQ(playedTo, 6000);

    // Pauses and resumes within one call, so afterwards nothing is paused and no saved state
    // remains.
    Pauses().ResetAudioWorkaround();
    EXPECT_FALSE(Pauses().IsPaused());
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_NEAR(static_cast<double>(playing->timeSamples()), static_cast<double>(playedTo), 1.0);
    EXPECT_FLOAT_EQ(playing->volume, 0.6f);
    EXPECT_FLOAT_EQ(playing->pitch, 1.25f);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_TRUE(looping->loop);
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_NEAR(static_cast<double>(stopped->timeSamples()), 1000.0, 1.0);
    EXPECT_EQ(manager_->SavedState(playing), nullptr) << "every state is cleared after the resume";
    EXPECT_EQ(manager_->registeredCount(), 3) << "a destroyed source is dropped, not kept for the session";

    // Proves that the source really runs on at its own pitch: 480 * 1.25 = 600 further samples.
    AudioOutput::Render(480);
    EXPECT_NEAR(static_cast<double>(playing->timeSamples()), static_cast<double>(playedTo + 600), 2.0);
}

TEST_F(AudioPauseManagerTest, PausingSavesFreshStatesOnceAndSilencesTheSources) {
    AudioSource* source = Registered("Source");
    source->Play();
    AudioOutput::Render(1000);
    Pauses().PauseAllAudio();
    ASSERT_NE(manager_->SavedState(source), nullptr);
    EXPECT_TRUE(manager_->SavedState(source)->IsPlaying);
    EXPECT_EQ(manager_->SavedState(source)->TimeSamples, 1000);
    EXPECT_FALSE(source->isPlaying());
    // The source is already silent at this point. Saving again would record it as not playing, and
    // the resume would then leave it stopped.
    Pauses().PauseAllAudio();
    EXPECT_TRUE(manager_->SavedState(source)->IsPlaying) << "a second pause does not overwrite with paused states";
    // Rendering during the pause must not move the position, so that the resume continues from
    // 1000 and reaches 1500 after 500 more.
    AudioOutput::Render(1000);
    EXPECT_EQ(source->timeSamples(), 1000);

    Pauses().ResumeAllAudio(false);
    AudioOutput::Render(500);
    EXPECT_EQ(source->timeSamples(), 1500);
    // Changes the truth between two pauses; a state left over from the first one would still say
    // playing.
    source->Stop();
    Pauses().PauseAllAudio();
    EXPECT_FALSE(manager_->SavedState(source)->IsPlaying) << "the next pause saves what is true now";
}

TEST_F(AudioPauseManagerTest, AResumeWithoutAPauseRestartsNothing) {
    AudioSource* source = Registered("Source");
    source->Play();
    AudioOutput::Render(1000);
    // No pause means no saved state, so a playing source keeps both its playback and its position.
    Pauses().ResumeAllAudio(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 1000);
}

TEST_F(AudioPauseManagerTest, ASourceRegisteredWhilePausedIsLeftAlone) {
    Registered("Early")->Play();
    Pauses().PauseAllAudio();
    // Registered after the pause took its states, so it has none: it plays through the pause and
    // the resume does not touch it.
    AudioSource* late = Registered("Late");
    late->Play();
    AudioOutput::Render(800);
    EXPECT_EQ(manager_->SavedState(late), nullptr);
    Pauses().ResumeAllAudio(false);
    EXPECT_TRUE(late->isPlaying());
    EXPECT_EQ(late->timeSamples(), 800);
}

TEST_F(AudioPauseManagerTest, RegistrationIsOncePerSourceAndUnknownSourcesAreIgnored) {
    AudioSource* source = Registered("Source");
    // Neither the duplicate nor the null may add an entry.
    Pauses().RegisterAudioSource(source);
    Pauses().RegisterAudioSource(nullptr);
    EXPECT_EQ(manager_->registeredCount(), 1);
    auto* stranger = engine::SceneObject::Create("Stranger")->AddComponent<AudioSource>();
    // Removing a source that was never registered must leave the registered one in place.
    Pauses().UnregisterAudioSource(stranger);
    Pauses().UnregisterAudioSource(nullptr);
    EXPECT_EQ(manager_->registeredCount(), 1);
    Pauses().UnregisterAudioSource(source);
    EXPECT_EQ(manager_->registeredCount(), 0);
}

}  // namespace
}  // namespace vexa::test
