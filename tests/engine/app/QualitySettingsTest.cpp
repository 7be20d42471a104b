/*
 * Checks the quality level and the vertical sync count, which are static state: both are clamped
 * into range, and the level also follows changes to the list of names. A reset brings back the two
 * starting levels with the higher one chosen.
 */
#include "engine/app/QualitySettings.h"

#include "tests/support/EngineFixture.h"

namespace {

using engine::QualitySettings;

class QualitySettingsTest : public vexa::test::EngineFixture {};

TEST_F(QualitySettingsTest, AFreshRunHasALowAndAHighLevelAndStartsHigh) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "High"}));
    EXPECT_EQ(QualitySettings::count(), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
}

TEST_F(QualitySettingsTest, LevelsAndVSyncAreKeptInRange) {
    struct Case {
        int set;
        int level;
        int vSync;
    };
    // Each input goes to both setters, whose upper ends differ: 5 becomes level 1, the last of
    // two, but a sync count of 4. The int extremes check that clamping does not overflow.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {-1, 0, 0}, {5, 1, 4}, {-2147483647 - 1, 0, 0}, {2147483647, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        QualitySettings::SetQualityLevel(c.set);
        QualitySettings::SetVSyncCount(c.set);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(QualitySettings::vSyncCount(), c.vSync);
    }
}

TEST_F(QualitySettingsTest, FewerLevelsPullTheCurrentOneDownAndNoneAreRefused) {
    QualitySettings::SetLevels({"Low", "Medium", "High"});
    QualitySettings::SetQualityLevel(2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);

    // Index 2 no longer exists in a list of one, so the level drops to 0.
    QualitySettings::SetLevels({"Only"});
    EXPECT_EQ(QualitySettings::count(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);

    // An empty list leaves the old names in place and logs one warning.
    QualitySettings::SetLevels({});
    EXPECT_EQ(QualitySettings::names(), std::vector<std::string>{"Only"});
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);

    QualitySettings::ResetForTests();
    EXPECT_EQ(QualitySettings::count(), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

}  // namespace
