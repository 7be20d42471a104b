#include "framework/core/GameTime.h"

#include <vector>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::GameTime;

using GameTimeTest = vexa::test::EngineFixture;

TEST_F(GameTimeTest, ABacklogRaisesOneSecondEventAFrame) {
    int seconds = 0;
    auto sub = GameTime::SecondPassed.Subscribe([&] { ++seconds; });
    std::vector<int> perFrame;
    for (float dt : {2.5f, 0.25f, 0.25f, 0.25f}) {
        const int before = seconds;
        EXPECT_TRUE(GameTime::ProgressTime(dt));
        perFrame.push_back(seconds - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_FLOAT_EQ(GameTime::TimePassed(), 3.25f);
}

TEST_F(GameTimeTest, UnscaledTimeGoesOnAfterTimeProgressIsReset) {
    int scaled = 0, unscaled = 0;
    auto a = GameTime::SecondPassed.Subscribe([&] { ++scaled; });
    auto b = GameTime::UnscaledSecondPassed.Subscribe([&] { ++unscaled; });
    GameTime::ProgressTime(0.5f);
    GameTime::ResetTimeProgress();
    EXPECT_FLOAT_EQ(GameTime::TimePassed(), 0.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(GameTime::ProgressTime(1.0f));
        GameTime::ProgressUnscaledTime(1.0f);
    }
    EXPECT_FLOAT_EQ(GameTime::TimePassed(), 0.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 4);
    EXPECT_FLOAT_EQ(GameTime::UnscaledTimePassed(), 4.0f);
}

TEST_F(GameTimeTest, SetTimeScaleKeepsTheScaleWithinZeroAndOne) {
    struct Case {
        float asked, scale, step;
    } cases[] = {
        {0.0f, 0.0f, 0.02f},
        {-1.0f, 0.0f, 0.02f},
        {1.0f, 1.0f, 0.02f},
        {0.5f, 0.5f, 0.01f},
        // Above 1 the scale is 1 and the step stays 0.02 s (not 0.02 s times the value asked).
        {2.0f, 1.0f, 0.02f},
    };
    for (auto& c : cases) {
        GameTime::SetTimeScale(c.asked);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale) << c.asked;
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.step) << c.asked;
    }
}

}  // namespace
