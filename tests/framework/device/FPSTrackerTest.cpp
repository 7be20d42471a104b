/*
 * Checks the measurement that picks a quality level from the frame rate. Frames fed through the
 * fixture's clock become samples, their average selects level 0 or 1, and the result goes to the
 * preferences and the engine's quality settings. GameQuality must be initialised before a tracker
 * is used, and a stored choice blocks further measurements. That stored value and the cached index
 * are shared state, which the tests clear when they need to measure again.
 */
#include "framework/device/FPSTracker.h"

#include <string>
#include <vector>

#include "engine/app/QualitySettings.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/device/GameQuality.h"
#include "tests/framework/device/DeviceTesting.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Preferences;
using engine::SceneObject;
using vexa::FPSTracker;
using vexa::GameQuality;

// Read straight from the preferences with a default of -1, which tells "nothing stored" apart from
// level 0.
constexpr std::string_view kQuality = "QUALITY_SETTINGS";

class FPSTrackerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 4096 and 1024 are above the thresholds of 2048 and 768, so the device's own level is 1
        // and a drop to 0 can only come from a measurement.
        vexa::test::SetStrongDevice();
        GameQuality::Init(vexa::test::FixedRequirements{});
    }

    // The object is made inactive so that autostart is set before the component first becomes
    // active and reads it.
    FPSTracker* MakeTracker(bool autostart = false) {
        SceneObject* o = SceneObject::Create("FPS", nullptr, false);
        auto* t = o->AddComponent<FPSTracker>();
        t->autostart = autostart;
        o->SetActive(true);
        Tick();  // its start; nothing is counted before StartRecording
        return t;
    }

    // One sample of exactly count / seconds frames per second: frames of 1/128 s (exact in binary) and a last one
    // that brings the timer past 1 s to `seconds`.
    void Sample(int count, double seconds) {
        const double small = 1.0 / 128.0;
        // The small frames must not pass 1 s themselves, or the sample would close early; this
        // allows at most 129 frames. For 75 frames in 1.5 s, 74 small ones take 0.578125 s and the
        // last takes 0.921875 s, giving 50.
        ASSERT_LE((count - 1) * small, 1.0);
        Frames(count - 1, small);
        Tick(seconds - (count - 1) * small);
    }
};

TEST_F(FPSTrackerTest, TheAverageOfTheSamplesDecidesTheSuggestedLevel) {
    struct Sampled {
        int frames;
        double seconds;
    };
    struct Case {
        const char* what;
        std::vector<Sampled> samples;
        std::vector<float> fps;
        float average;
        int suggested;
    };
    // The limit is 45 and belongs to the good side: 135 / 3 is exactly 45 and suggests level 1,
    // while 134 / 3 is about 44.7 and suggests 0.
    const Case cases[] = {
        {"50, 44, 41 average exactly 45", {{75, 1.5}, {66, 1.5}, {82, 2.0}}, {50, 44, 41}, 45.0f, 1},
        {"50, 44, 40 fall short", {{75, 1.5}, {66, 1.5}, {60, 1.5}}, {50, 44, 40}, 134.0f / 3.0f, 0},
        {"one sample of 64", {{65, 65.0 / 64.0}}, {64}, 64.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FPSTracker* t = MakeTracker();
        t->StartRecording();
        for (const Sampled& s : c.samples)
            Sample(s.frames, s.seconds);
        // Slots not yet filled stay at zero and are left out of the average; otherwise the single
        // sample of 64 would not average 64.
        for (size_t i = 0; i < FPSTracker::kSampleCount; ++i)
            EXPECT_EQ(t->samples()[i], i < c.fps.size() ? c.fps[i] : 0.0f) << i;
        EXPECT_FLOAT_EQ(t->AverageFps(), c.average);
        EXPECT_EQ(t->IsLow(), c.suggested == 0);
        ASSERT_TRUE(t->IsActive());

        t->CalculateResults();
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(Preferences::GetInt(kQuality, -1), c.suggested);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.suggested);

        engine::Object::Destroy(&t->sceneObject());
        // The stored choice would keep the next case from recording, and the cached index would
        // still supply the old level, so both are cleared.
        Preferences::DeleteKey(kQuality);
        GameQuality::CachedQualityIndex = -1;
        engine::QualitySettings::SetQualityLevel(1);
    }
}

TEST_F(FPSTrackerTest, TheMeasurementDecidesByItselfAfterTenSeconds) {
    FPSTracker* t = MakeTracker();
    t->StartRecording();
    // 32 frames a second (1/32 s is exact, so ten seconds end on frame 320), wrapping the six slots.
    Frames(319, 1.0 / 32.0);
    EXPECT_TRUE(t->IsActive());
    EXPECT_FALSE(Preferences::HasKey(kQuality));
    Tick(1.0 / 32.0);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Preferences::GetInt(kQuality, -1), 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    for (float fps : t->samples())
        EXPECT_EQ(fps, 32.0f);
}

TEST_F(FPSTrackerTest, AStoredChoiceIsNeverOverruled) {
    FPSTracker* t = MakeTracker();
    Preferences::SetInt(kQuality, 1);
    t->StartRecording();
    EXPECT_FALSE(t->IsActive());

    // The player chooses while a measurement runs: the measurement stops without a word.
    Preferences::DeleteKey(kQuality);
    t->StartRecording();
    // 60 frames in 1.5 s are 40 a second, which alone would suggest level 0. The level staying at
    // 1 shows that the player's choice won.
    Sample(60, 1.5);
    GameQuality::SetSuggestedQuality(1);
    t->CalculateResults();
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Preferences::GetInt(kQuality, -1), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(FPSTrackerTest, ResultsWithoutAMeasurementChangeNothing) {
    FPSTracker* t = MakeTracker();
    // With no samples the average is defined as 0, which must not be taken for a poor result.
    EXPECT_EQ(t->AverageFps(), 0.0f);
    t->CalculateResults();
    EXPECT_FALSE(Preferences::HasKey(kQuality));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(FPSTrackerTest, ResettingTheRecordForgetsTheChoiceForTheRestOfTheRunToo) {
    FPSTracker* t = MakeTracker();
    t->StartRecording();
    // A rate of 40 stores level 0, so the reset has something to undo.
    Sample(60, 1.5);
    t->CalculateResults();
    ASSERT_EQ(GameQuality::GetUserQualitySettingsIndex(), 0);

    t->ResetRecord();

    EXPECT_FALSE(Preferences::HasKey(kQuality));
    // The strong phone's own level is back, without a restart.
    EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), 1);
    GameQuality::SetupQualitySettings();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    for (float fps : t->samples())
        EXPECT_EQ(fps, 0.0f);
    // And a new measurement may run.
    t->StartRecording();
    EXPECT_TRUE(t->IsActive());
    Sample(65, 65.0 / 64.0);
    EXPECT_EQ(t->samples()[0], 64.0f);
}

TEST_F(FPSTrackerTest, InitInstallsTheHooksAndAutostartDoesSoAtCreation) {
    FPSTracker* plain = MakeTracker();
    EXPECT_FALSE(FPSTracker::onStartRecording);

    // The hooks are static and shared by all trackers; they call the one that installed them, so
    // the plain tracker stays idle.
    FPSTracker* tracker = MakeTracker(true);
    ASSERT_TRUE(FPSTracker::onStartRecording);
    ASSERT_TRUE(FPSTracker::onCalculateResults);
    FPSTracker::onStartRecording();
    EXPECT_TRUE(tracker->IsActive());
    EXPECT_FALSE(plain->IsActive());
    Sample(65, 65.0 / 64.0);
    FPSTracker::onCalculateResults();
    EXPECT_FALSE(tracker->IsActive());
    EXPECT_EQ(Preferences::GetInt(kQuality, -1), 1);

    // The hooks outlive their tracker harmlessly.
    engine::Object::Destroy(&tracker->sceneObject());
    Tick();
    FPSTracker::onStartRecording();
    FPSTracker::onCalculateResults();
}

// The averages are 64, then 96 / 2 = 48, then 112 / 3 = 37.3. Only the last is below 45, so the
// flag turns True there, although 32 was already a low sample.
TEST_F(FPSTrackerTest, TheLabelShowsEachSampleWithTheAverage) {
    SceneObject* labelObject = SceneObject::Create("Label", nullptr, false);
    auto* label = labelObject->AddComponent<engine::Text>();
    FPSTracker* t = MakeTracker();
    t->Init(label);
    EXPECT_TRUE(labelObject->activeSelf());

    t->StartRecording();
    Sample(65, 65.0 / 64.0);
    EXPECT_EQ(label->text(), "cur: <color=#00FF00FF> 64.0</color> avg: <color=#00FF00FF> 64.0</color> BadFps: False");
    Sample(33, 33.0 / 32.0);
    EXPECT_EQ(label->text(), "cur: <color=#EEEC04FF> 32.0</color> avg: <color=#66F702FF> 48.0</color> BadFps: False");
    Sample(17, 17.0 / 16.0);
    EXPECT_EQ(label->text(), "cur: <color=#FF7D02FF> 16.0</color> avg: <color=#C1F003FF> 37.3</color> BadFps: True");
}

// Colours are blended from red at 0 to yellow at 30 and on to green at 60, and held at the ends.
// At 10, a third of the way to yellow, green is EB / 3 = 4E; at 45, halfway to green, red is 80.
TEST_F(FPSTrackerTest, RatesAreColouredFromRedThroughYellowToGreen) {
    const std::pair<float, const char*> cases[] = {
        {-3.0f, "<color=#FF0000FF> -3.0</color>"},   {0.0f, "<color=#FF0000FF> 0.0</color>"},
        {10.0f, "<color=#FF4E01FF> 10.0</color>"},   {30.0f, "<color=#FFEB04FF> 30.0</color>"},
        {45.0f, "<color=#80F502FF> 45.0</color>"},   {59.96f, "<color=#00FF00FF> 60.0</color>"},
        {120.0f, "<color=#00FF00FF> 120.0</color>"},
    };
    for (auto [fps, text] : cases)
        EXPECT_EQ(FPSTracker::FormatFps(fps), text) << fps;
}

}  // namespace
