/*
 * Runs a countdown against a text label and checks the shown text, the end callback, pausing and
 * restarting. Apart from the test that leaves the timer uninitialised, the tests start it with
 * InitTimer, let quarter-second frames pass, then read the label or the timer itself.
 */
#include "framework/ui/widgets/UITextTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class UITextTimerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* node = engine::RectTransform::Create("Countdown");
        label = node->sceneObject().AddComponent<engine::Text>();
        timer = node->sceneObject().AddComponent<UITextTimer>();
        timer->text = engine::Ref<engine::Text>(label);
    }
    // Whole seconds in frames of 0.25 s, so a second's boundary is never straddled by float error.
    void Seconds(double s) { Frames(static_cast<int>(s * 4.0 + 0.5), 0.25); }

    engine::Text* label = nullptr;
    UITextTimer* timer = nullptr;
};

// The remaining time is cut down to whole seconds, not rounded: 65.5 - 0.25 = 65.25 shows 1:05,
// and 60.5 - 0.75 = 59.75 shows 0:59.
TEST_F(UITextTimerTest, ShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        float start;
        double after;
        const char* shown;
    } cases[] = {
        {65.5f, 0.25, "1:05"}, {65.5f, 1.25, "1:04"}, {600.5f, 0.25, "10:00"},
        {60.5f, 0.25, "1:00"}, {60.5f, 0.75, "0:59"}, {9.5f, 0.25, "0:09"},
    };
    for (const auto& c : cases) {
        timer->InitTimer(c.start);
        timer->ResetTimer();
        Seconds(c.after);
        EXPECT_EQ(label->text(), c.shown) << c.start << " after " << c.after;
    }
}

TEST_F(UITextTimerTest, AtZeroShowsZeroOnceStopsAndCallsBackOnce) {
    int calls = 0;
    timer->InitTimer(1.0f, [&calls] { ++calls; });
    Seconds(0.75);
    EXPECT_EQ(label->text(), "0:00");  // 0.25 s left: no whole second
    EXPECT_EQ(calls, 0);
    Seconds(0.25);
    EXPECT_EQ(label->text(), "0:00");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->updating());
    // A timer that still wrote after stopping would replace this text.
    label->SetText("done");
    Seconds(3.0);
    EXPECT_EQ(label->text(), "done");
    EXPECT_EQ(calls, 1);
}

TEST_F(UITextTimerTest, CountsGameTimeSoAPauseHoldsIt) {
    timer->InitTimer(30.0f);
    Seconds(10.0);
    // 30 s less the first 10 leaves 20; the forty frames at scale 0 take nothing off, and 5 more
    // seconds leave 15.
    GameTime::SetTimeScale(0.0f);
    Seconds(10.0);
    EXPECT_FLOAT_EQ(timer->timeRemaining(), 20.0f);
    GameTime::SetTimeScale(1.0f);
    Seconds(5.0);
    EXPECT_EQ(label->text(), "0:15");
}

TEST_F(UITextTimerTest, ResetStartsAgainFromTheStartValueAndStopsTheLabelsPunch) {
    int calls = 0;
    timer->InitTimer(2.0f, [&calls] { ++calls; });
    Seconds(3.0);
    ASSERT_EQ(calls, 1);
    engine::TransformTweens::Scale(label->transform(), 1.5f, 10.0f);
    Seconds(1.0);
    timer->ResetTimer();
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.0f);
    EXPECT_TRUE(timer->updating());
    Seconds(1.0);
    // Read again a second after the reset, because a tween left running would have moved the scale
    // off 1.
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.0f);
    EXPECT_EQ(label->text(), "0:01");
    Seconds(1.0);
    // The callback given to InitTimer survives both the first end and the reset, so it runs a
    // second time.
    EXPECT_EQ(calls, 2);
}

TEST_F(UITextTimerTest, WithoutInitNothingChanges) {
    label->SetText("--");
    Seconds(2.0);
    EXPECT_EQ(label->text(), "--");
}

}  // namespace
}  // namespace vexa::test
