// The numbers the frame-rate measurement decides the quality level with; the tracker's own tests show it uses them.
#include "framework/device/GlobalSettings.h"

#include <gtest/gtest.h>

namespace {

using vexa::GlobalSettings;

// Known at compile time, so a build that changes them is caught before it runs.
static_assert(GlobalSettings::CanUseDynamicSettings());
static_assert(GlobalSettings::QualityMinFps() > 0);
static_assert(GlobalSettings::QualityTimer() > 0.0f);

TEST(GlobalSettingsTest, AMeasurementOfTenSecondsKeepsTheHighLevelFromFortyFiveFramesASecond) {
    EXPECT_TRUE(GlobalSettings::CanUseDynamicSettings());
    EXPECT_EQ(GlobalSettings::QualityMinFps(), 45);
    EXPECT_FLOAT_EQ(GlobalSettings::QualityTimer(), 10.0f);
}

}  // namespace
