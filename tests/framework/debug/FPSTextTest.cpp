// The frames-per-second label: frames counted on real time, the top entry for rates at or above the most, and the
// mean of the last five periods when asked for.
#include "framework/debug/FPSText.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class FPSTextTest : public vexa::test::EngineFixture {
protected:
    vexa::FPSText* Make(bool average) {
        engine::SceneObject* object = engine::SceneObject::Create("FPS");
        label_ = object->AddComponent<engine::Text>();
        auto* fps = object->AddComponent<vexa::FPSText>();
        fps->displayAverage = average;
        return fps;
    }
    // `frames` frames over one second of real time, the last one reaching the next measure.
    void Second(int frames) {
        for (int i = 0; i < frames; ++i)
            Tick((1.0 + 1e-6) / frames);
    }
    // The first frame starts the measure and counts in the first period.
    void Started(bool average) {
        Make(average);
        Tick(0.0001);
    }
    engine::Text* label_ = nullptr;
};

TEST_F(FPSTextTest, ShowsTheFramesOfEachSecondUpToTheTopEntry) {
    struct Case {
        int frames;
        const char* shown;
    };
    const Case cases[] = {{59, "59 FPS"}, {75, "60+ FPS"}, {60, "60+ FPS"}, {30, "30 FPS"}};
    Started(false);
    Second(60);
    for (const Case& c : cases) {
        Second(c.frames);
        EXPECT_EQ(label_->text(), c.shown) << c.frames;
    }
}

TEST_F(FPSTextTest, TheAverageCountsTheSlotsNotYetFilledAsNothing) {
    Started(true);
    Second(60);
    EXPECT_EQ(label_->text(), "12 FPS") << "61 frames with the first one, over five slots";
    Second(60);
    EXPECT_EQ(label_->text(), "24 FPS");
    for (int i = 0; i < 4; ++i)
        Second(60);
    EXPECT_EQ(label_->text(), "60+ FPS");
}

TEST_F(FPSTextTest, RealTimeCountsWhileTheGameIsPaused) {
    Started(false);
    Second(60);
    engine::Time::SetTimeScale(0.0f);
    Second(40);
    EXPECT_EQ(label_->text(), "40 FPS");
}

}  // namespace
