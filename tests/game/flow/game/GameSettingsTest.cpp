/*
 * Checks that the settings object runs the callable given for each question whenever it is asked.
 */
#include "game/flow/game/GameSettings.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(GameSettingsTest, EachAnswerAsksItsOwnCheckAnewAndAnAbsentCheckAnswersTrue) {
    bool music = true;
    bool sound = false;
    bool haptics = true;
    GameSettings settings([&] { return music; }, [&] { return sound; }, [&] { return haptics; });
    EXPECT_TRUE(settings.IsMusicEnabled());
    EXPECT_FALSE(settings.IsSoundEnabled());
    EXPECT_TRUE(settings.IsHapticEnabled());
    // The lambdas capture these locals by reference, so an answer remembered from construction or
    // from the first call would fail here.
    music = false;
    haptics = false;
    EXPECT_FALSE(settings.IsMusicEnabled());
    EXPECT_FALSE(settings.IsHapticEnabled());
    EXPECT_FALSE(settings.IsSoundEnabled());

    const GameSettings none({}, {}, {});
    EXPECT_TRUE(none.IsMusicEnabled());
    EXPECT_TRUE(none.IsSoundEnabled());
    EXPECT_TRUE(none.IsHapticEnabled());
}

}  // namespace
}  // namespace vexa
