/*
 * Exercises fades that a FadeManager runs on playing sources: the easing curve, fading out to a
 * stop, fading in, and what happens when fades overlap or lose their source. Tests start a fade,
 * run frames of 1/60 s and compare the source's volume and playing state on both sides of the
 * expected end.
 */
#include "audio/Modules/Playback/FadeManager.h"

#include "engine/core/Time.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

using engine::AudioSource;

class FadeManagerTest : public PlaybackFixture {
protected:
    // The five-second clip outlasts the frames run here, so a source that stops was stopped by its
    // fade. This overload hides the fixture's Playing(effect) counter.
    AudioSource* Playing(float volume = 1.0f) {
        AudioSource* source = engine::SceneObject::Create("Source")->AddComponent<AudioSource>();
        source->SetClip(Clip(5.0));
        source->volume = volume;
        source->Play();
        return source;
    }
    FadeManager fades_;
};

TEST_F(FadeManagerTest, EaseInOutQuadStartsSlowlyMeetsHalfWayAndLandsOnOne) {
    struct Case {
        float t;
        float eased;
    };
    // Below one half the curve is 2t², so 0.25 gives 0.125; above it the mirrored half gives 1 -
    // 2(1 - t)², so 0.75 gives 0.875.
    for (const Case c :
         {Case{0.0f, 0.0f}, Case{0.25f, 0.125f}, Case{0.5f, 0.5f}, Case{0.75f, 0.875f}, Case{1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(FadeManager::EaseInOutQuad(c.t), c.eased) << c.t;
    }
}

TEST_F(FadeManagerTest, AFadeOutWithoutOverrideTakesTheEffectsLengthAndStopsItsSource) {
    SoundEffect* effect = Effect();
    effect->fadeOutDuration = 0.1f;
    AudioSource* source = Playing();
    // An override of 0 selects the effect's own 0.1 s; three frames land halfway and seven, about
    // 0.117 s, are past the end.
    fades_.HandleFadeOut(effect, source, 0.0f);
    Frames(3);  // 0.05 s
    EXPECT_GT(source->volume, 0.0f);
    EXPECT_LT(source->volume, 1.0f);
    EXPECT_TRUE(source->isPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(fades_.IsFading(source));
}

TEST_F(FadeManagerTest, AFadeTooShortToStepSilencesAndStopsAtOnce) {
    SoundEffect* effect = Effect();
    AudioSource* source = Playing();
    fades_.HandleFadeOut(effect, source, 0.00005f);
    // No frame runs before these checks, so the call itself has to finish the fade.
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(fades_.IsFading(source));
}

TEST_F(FadeManagerTest, AFadeInStartedDuringAFadeOutKeepsTheSourcePlaying) {
    SoundEffect* effect = Effect();
    AudioSource* source = Playing();
    fades_.HandleFadeOut(effect, source, 0.2f);
    Frames(2);
    fades_.HandleFadeIn(source, 0.8f, 0.1f);
    // Half a second outlasts both fades, so a fade-out still running would have stopped the source
    // by now.
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(FadeManagerTest, FadesRunOnRealTimeWhileTheGameIsStopped) {
    engine::Time::SetTimeScale(0.0f);
    AudioSource* source = Playing(0.0f);
    fades_.HandleFadeIn(source, 1.0f, 0.25f);
    Frames(12);  // 0.2 s
    EXPECT_LT(source->volume, 1.0f);
    // Sixteen frames make about 0.27 s, just past the 0.25 s fade.
    Frames(4);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FadeManagerTest, AFadeWhoseSourceIsDestroyedEndsQuietly) {
    SoundEffect* effect = Effect();
    AudioSource* source = Playing();
    fades_.HandleFadeOut(effect, source, 0.2f);
    engine::Object::Destroy(&source->sceneObject());
    Frames(20);
    EXPECT_TRUE(EngineFixture::Logged(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace vexa::test
