/*
 * Checks the memory thresholds that decide a phone's quality level. One provider object must
 * report new values as soon as the remote config changes, and a second test feeds memory sizes
 * through GameQuality::Init and reads back the level chosen.
 */
#include "game/core/device/SystemRequirementsProvider.h"

#include "engine/app/QualitySettings.h"
#include "engine/app/SystemInfo.h"
#include "framework/device/GameQuality.h"
#include "game/core/remote/Remote.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::Remote;
using vexa::SystemRequirementsProvider;

class SystemRequirementsProviderTest : public vexa::test::EngineFixture {};

TEST_F(SystemRequirementsProviderTest, TheRemoteThresholdsAreReadAtEachCall) {
    const SystemRequirementsProvider provider;
    EXPECT_EQ(provider.MinSystemMemory(), 2048);
    EXPECT_EQ(provider.MinGraphicsMemory(), 768);

    Remote::Config().minSystemMemoryForHighSetting = 3072;
    Remote::Config().minGraphicsMemoryForHighSetting = 1024;
    EXPECT_EQ(provider.MinSystemMemory(), 3072);
    EXPECT_EQ(provider.MinGraphicsMemory(), 1024);
}

TEST_F(SystemRequirementsProviderTest, APhoneAtTheShippedThresholdsGetsTheHighLevel) {
    struct Case {
        int systemMemory;
        int graphicsMemory;
        int level;
    };
    // Both limits are inclusive and both must be met: 2048/768 gets level 1, while one less on
    // either side gives 0.
    const Case cases[] = {{2048, 768, 1}, {2047, 768, 0}, {2048, 767, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.systemMemory << "/" << c.graphicsMemory);
        // Both resets come before Init, so that a level chosen for the previous row cannot carry
        // over into this one.
        vexa::GameQuality::ResetForTests();
        engine::QualitySettings::ResetForTests();
        engine::SystemInfo::SetSystemMemorySize(c.systemMemory);
        engine::SystemInfo::SetGraphicsMemorySize(c.graphicsMemory);
        vexa::GameQuality::Init(SystemRequirementsProvider{});
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    }
}

}  // namespace
