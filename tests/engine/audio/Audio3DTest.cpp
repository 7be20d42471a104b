/*
 * Renders constant clips through a listener and compares the captured levels of the left and right
 * channels. The helper makes a source, renders it, destroys it and returns its levels, so the
 * sounds of one test do not overlap. Most checks compare ratios or channels instead of absolute
 * levels, which keeps them free of the mixer's overall gain. Together they cover distance rolloff,
 * panning and reverb zones.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioFixture.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;
using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::Vector3;

class Audio3DTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        listener_ = engine::SceneObject::Create("Listener")->AddComponent<engine::AudioListener>();
    }

    // Steady left and right levels of a constant 3D clip at `position`.
    std::pair<double, double> LevelAt(const Vector3& position, AudioRolloffMode mode, float minDistance = 1.0f,
                                      float maxDistance = 500.0f) {
        // The clip is far longer than the 3000 frames rendered, so it cannot run out during the
        // measurement.
        AudioSource* source = Source(Constant(0.5f, 48000));
        source->spatialBlend = 1.0f;
        source->rolloffMode = mode;
        source->minDistance = minDistance;
        source->maxDistance = maxDistance;
        source->transform().SetPosition(position);
        // Captured frames pile up across calls, so each measurement is taken relative to where its
        // own sound began.
        const std::int64_t from = CapturedFrames();
        source->Play();
        AudioOutput::Render(3000);
        source->Stop();
        engine::Object::Destroy(&source->sceneObject());
        // The first 1000 frames are left out to give the level time to settle. The levels come
        // from the captured output, so the source may already be gone.
        return {Rms(from + 1000, from + 3000, 0), Rms(from + 1000, from + 3000, 1)};
    }
    // Adding both channels gives one loudness figure for comparing distances.
    static double Sum(const std::pair<double, double>& lr) { return lr.first + lr.second; }

    engine::AudioListener* listener_ = nullptr;
};

struct Rolloff {
    const char* name;
    AudioRolloffMode mode;
    float distance;
    double expectedRatio;  // over the level at the minimum distance
};

const Rolloff kRolloffs[] = {
    {"LogarithmicInsideTheMinimum", AudioRolloffMode::Logarithmic, 0.5f, 1.0},
    {"LogarithmicAtFour", AudioRolloffMode::Logarithmic, 4.0f, 0.25},
    {"LogarithmicAtTen", AudioRolloffMode::Logarithmic, 10.0f, 0.1},
    {"LinearHalfway", AudioRolloffMode::Linear, 51.0f, 0.5},
    {"LinearAtTheMaximum", AudioRolloffMode::Linear, 101.0f, 0.0},
    {"LinearBeyondTheMaximum", AudioRolloffMode::Linear, 150.0f, 0.0},
};

class Audio3DRolloffTest : public Audio3DTest, public ::testing::WithParamInterface<Rolloff> {};

TEST_P(Audio3DRolloffTest, TheLevelFallsWithDistanceAsTheModelSays) {
    const Rolloff& r = GetParam();
    // The listener stands away from the origin, so a distance measured from the origin would give
    // the wrong ratios.
    listener_->transform().SetPosition({10.0f, 0.0f, 10.0f});
    const double near = Sum(LevelAt({10.0f, 0.0f, 11.0f}, r.mode, 1.0f, 101.0f));
    const double far = Sum(LevelAt({10.0f, 0.0f, 10.0f + r.distance}, r.mode, 1.0f, 101.0f));
    // Without an audible reference the ratio below would mean nothing.
    ASSERT_GT(near, 0.05);
    EXPECT_NEAR(far / near, r.expectedRatio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Models, Audio3DRolloffTest, ::testing::ValuesIn(kRolloffs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio3DTest, ACustomCurveSetsTheLevelOverDistanceOverTheMaximum) {
    AudioSource* probe = nullptr;
    const auto level = [&](float distance) {
        probe = Source(Constant(0.5f, 48000));
        probe->spatialBlend = 1.0f;
        probe->rolloffMode = AudioRolloffMode::Custom;
        probe->maxDistance = 20.0f;
        // The curve runs from 1 at the listener to 0 at the maximum distance. At 5 of 20 it is
        // read at 0.25 and gives 0.75; at 15 of 20 it is read at 0.75 and gives 0.25.
        probe->rolloffCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        probe->transform().SetPosition({0.0f, 0.0f, distance});
        const std::int64_t from = CapturedFrames();
        probe->Play();
        AudioOutput::Render(3000);
        probe->Stop();
        engine::Object::Destroy(&probe->sceneObject());
        return Rms(from + 1000, from + 3000, 0);
    };
    // Just short of zero, so the source still has a direction from the listener.
    const double atZero = level(0.001f);
    EXPECT_NEAR(level(5.0f) / atZero, 0.75, 0.01);
    EXPECT_NEAR(level(15.0f) / atZero, 0.25, 0.01);
}

TEST_F(Audio3DTest, ASoundOnTheListenersRightIsLouderOnTheRightAndTurningSwapsIt) {
    const auto right = LevelAt({5.0f, 0.0f, 0.0f}, AudioRolloffMode::Logarithmic);
    EXPECT_GT(right.second, 2.0 * right.first);
    // Half a turn about the vertical axis puts the same source on the left, and makes negative z
    // the way ahead.
    listener_->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    const auto turned = LevelAt({5.0f, 0.0f, 0.0f}, AudioRolloffMode::Logarithmic);
    EXPECT_GT(turned.first, 2.0 * turned.second);
    const auto ahead = LevelAt({0.0f, 0.0f, -5.0f}, AudioRolloffMode::Logarithmic);
    EXPECT_NEAR(ahead.first, ahead.second, 1e-4);
}

TEST_F(Audio3DTest, AFlatSourceIgnoresDistanceAndPansAsAsked) {
    AudioSource* source = Source(Constant(0.5f, 48000));
    // Far off to the right, where a spatial source would be both faint and one-sided.
    source->transform().SetPosition({300.0f, 0.0f, 0.0f});
    source->panStereo = 0.0f;
    source->Play();
    AudioOutput::Render(3000);
    EXPECT_NEAR(Rms(1000, 3000, 0), Rms(1000, 3000, 1), 1e-4);
    EXPECT_GT(Rms(1000, 3000, 0), 0.1);
    source->panStereo = -1.0f;
    AudioOutput::Render(3000);
    // Frames 3000 to 4000 are skipped, as the pan changed at 3000 and needs time to settle.
    EXPECT_GT(Rms(4000, 6000, 0), 2.0 * Rms(4000, 6000, 1));
}

TEST_F(Audio3DTest, AReverbZoneAroundTheListenerLeavesATailAfterTheSoundEnds) {
    // The burst ends after 2400 frames and measuring starts at 4800, so whatever is heard then is
    // reverb and not the sound itself.
    const auto tail = [&](bool withZone, bool bypass) {
        engine::AudioReverbZone* zone = nullptr;
        if (withZone) zone = engine::SceneObject::Create("Zone")->AddComponent<engine::AudioReverbZone>();
        AudioSource* burst = Source(Constant(0.5f, 2400));
        burst->spatialBlend = 1.0f;
        burst->bypassReverbZones = bypass;
        burst->transform().SetPosition({0.0f, 0.0f, 2.0f});
        const std::int64_t from = CapturedFrames();
        burst->Play();
        AudioOutput::Render(12000);
        if (zone != nullptr) engine::Object::Destroy(&zone->sceneObject());
        engine::Object::Destroy(&burst->sceneObject());
        Tick(0.0);
        AudioOutput::Render(48000);  // let the reverb die away before the next case
        return Rms(from + 4800, from + 12000, 0) + Rms(from + 4800, from + 12000, 1);
    };
    EXPECT_LT(tail(false, false), 1e-6);
    EXPECT_GT(tail(true, false), 1e-3);
    // The zone is there, but a source that bypasses zones sends nothing into it.
    EXPECT_LT(tail(true, true), 1e-6);
}

TEST_F(Audio3DTest, AListenerOutsideEveryZoneHearsNoReverb) {
    auto* zone = engine::SceneObject::Create("Zone")->AddComponent<engine::AudioReverbZone>();
    zone->transform().SetPosition({100.0f, 0.0f, 0.0f});
    AudioSource* burst = Source(Constant(0.5f, 2400));
    burst->spatialBlend = 1.0f;
    burst->Play();
    AudioOutput::Render(12000);
    EXPECT_LT(Rms(4800, 12000, 0), 1e-6);
}

}  // namespace
}  // namespace vexa::test
