/*
 * Checks how the quality level and frame rate are chosen from the device and the preference store,
 * and when a choice takes effect. The table-driven test sets device, engine levels and stored
 * values, runs Init and one frame with a PerformanceManager, then reads back what is in force. The
 * other tests start from a strong device and follow the stored keys, the engine state and the
 * change event. GameQuality is used through static calls and keeps its answers for the run, so
 * device and store values must be in place before Init or be followed by ResetForTests.
 */
#include "framework/device/GameQuality.h"

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/device/PerformanceManager.h"
#include "tests/framework/device/DeviceTesting.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Preferences;
using engine::QualitySettings;
using vexa::GameQuality;

// The tests write and read the store under these literal keys, so a key renamed in the code under
// test fails here instead of silently dropping choices already stored.
constexpr std::string_view kQuality = "QUALITY_SETTINGS";
constexpr std::string_view kFramerate = "FRAMERATE_SETTINGS";

struct DeviceCase {
    const char* id;
    int systemMemory;
    int graphicsMemory;
    const char* gpu;
    int levels;
    // Empty means the key is not written, which differs from a stored 0: that is a real choice of
    // the lowest level.
    std::optional<int> storedQuality;
    std::optional<int> storedFramerate;
    // What the start-up leaves in force.
    int level;
    int fps;
    bool lowQualityKeyword;
};

// Both memory limits are inclusive: 2048 and 768 give level 1, while 2047 or 767 gives 0. A chip
// counts as bad on an exact name match, so other case or a trailing space escapes the rule. A good
// phone gets index 1, not the top: with three levels it still gets 1, and with a single level it
// is cut to 0. A stored level beats the device rule in both directions, and a stored rate index
// outside 0 to 2 falls back to 60.
const DeviceCase kDeviceCases[] = {
    {"BadPowerVrChip", 4096, 1024, "PowerVR Rogue GE8320", 2, {}, {}, 0, 60, true},
    {"SamePhoneOtherChip", 4096, 1024, "Mali-G52", 2, {}, {}, 1, 60, false},
    {"BadAdrenoChip", 4096, 1024, "Adreno (TM) 308", 2, {}, {}, 0, 60, true},
    {"ExactlyTheThresholds", 2048, 768, "Mali-G52", 2, {}, {}, 1, 60, false},
    {"OneMegabyteShortOfMemory", 2047, 768, "Mali-G52", 2, {}, {}, 0, 60, true},
    {"OneMegabyteShortOfGraphicsMemory", 2048, 767, "Mali-G52", 2, {}, {}, 0, 60, true},
    {"BadNameInOtherCaseIsNotBad", 4096, 1024, "adreno (tm) 308", 2, {}, {}, 1, 60, false},
    {"BadNameWithMoreIsNotBad", 4096, 1024, "PowerVR Rogue GE8320 ", 2, {}, {}, 1, 60, false},
    {"SingleEngineLevel", 4096, 1024, "Mali-G52", 1, {}, {}, 0, 60, true},
    {"ThreeEngineLevels", 4096, 1024, "Mali-G52", 3, {}, {}, 1, 60, false},
    {"StoredLowOnAStrongPhone", 4096, 1024, "Mali-G52", 2, 0, {}, 0, 60, true},
    {"StoredHighOnAWeakPhone", 1024, 512, "Mali-G52", 2, 1, {}, 1, 60, false},
    {"StoredHighOnABadChip", 4096, 1024, "Adreno (TM) 308", 2, 1, {}, 1, 60, false},
    {"StoredFramerate0", 4096, 1024, "Mali-G52", 2, {}, 0, 1, 30, false},
    {"StoredFramerate2", 4096, 1024, "Mali-G52", 2, {}, 2, 1, 150, false},
    {"StoredFramerate7", 4096, 1024, "Mali-G52", 2, {}, 7, 1, 60, false},
    {"StoredFramerateMinus1", 4096, 1024, "Mali-G52", 2, {}, -1, 1, 60, false},
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << c.id;
}

class GameQualityDeviceTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(GameQualityDeviceTest, TheDeviceAndTheStoredChoicesDecideLevelRateAndKeyword) {
    const DeviceCase& c = GetParam();
    vexa::test::SetDevice(c.systemMemory, c.graphicsMemory, c.gpu);
    std::vector<std::string> names;
    for (int i = 0; i < c.levels; ++i)
        names.push_back("Level" + std::to_string(i));
    QualitySettings::SetLevels(names);
    // Starting at the top means a row that expects 0 of 2 levels cannot pass just because the
    // engine began there.
    QualitySettings::SetQualityLevel(c.levels - 1);
    if (c.storedQuality) Preferences::SetInt(kQuality, *c.storedQuality);
    if (c.storedFramerate) Preferences::SetInt(kFramerate, *c.storedFramerate);

    GameQuality::Init(vexa::test::FixedRequirements{});
    engine::SceneObject::Create("Performance")->AddComponent<vexa::PerformanceManager>();
    Tick();

    EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), c.level);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
    EXPECT_EQ(GameQuality::IsHighQuality(), c.level > 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), c.fps);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::Shader::IsKeywordEnabled("_LOWQUALITY"), c.lowQualityKeyword);
    // Starting up stores nothing: until a choice is made the device rule decides at every start.
    EXPECT_EQ(Preferences::HasKey(kQuality), c.storedQuality.has_value());
    EXPECT_EQ(Preferences::HasKey(kFramerate), c.storedFramerate.has_value());
}

// The id becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Devices, GameQualityDeviceTest, ::testing::ValuesIn(kDeviceCases),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.id); });

class GameQualityTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vexa::test::SetStrongDevice();
    }
};

TEST_F(GameQualityTest, EachChangeStoresItsKeyAndAppliesWhatTheLineSays) {
    GameQuality::Init(vexa::test::FixedRequirements{});
    std::vector<int> raised;
    GameQuality::OnQualityIndexChanged.Add(this, [&raised](int index) { raised.push_back(index); });

    struct Step {
        const char* what;
        void (*change)();
        int storedQuality;  // -1: absent
        int storedFramerate;
        int level;
        int fps;
    };
    // The rows run in order on one shared state. Changing the rate index only stores it: 1 + 5 is
    // clamped to 2 and the rate stays 60 until SetupFramerate makes it 150. Later 1 - 10 is
    // clamped to 0 while 150 stays in force. SaveQualityOverrideIndex likewise leaves the engine
    // level at 1 until SetupQualitySettings runs, whereas SetSuggestedQuality stores and applies
    // in one call.
    const Step steps[] = {
        {"start", [] {}, -1, -1, 1, 60},
        {"player picks low", [] { GameQuality::SetSuggestedQuality(0); }, 0, -1, 0, 60},
        {"rate up by 5, clamped", [] { GameQuality::UpdateFramerateIndex(+5); }, 0, 2, 0, 60},
        {"rate applied", [] { GameQuality::SetupFramerate(); }, 0, 2, 0, 150},
        {"player picks high", [] { GameQuality::SetSuggestedQuality(1); }, 1, 2, 1, 150},
        {"rate down by 1", [] { GameQuality::UpdateFramerateIndex(-1); }, 1, 1, 1, 150},
        {"rate down by 10, clamped", [] { GameQuality::UpdateFramerateIndex(-10); }, 1, 0, 1, 150},
        {"rate applied again", [] { GameQuality::SetupFramerate(); }, 1, 0, 1, 30},
        {"override saved alone", [] { GameQuality::SaveQualityOverrideIndex(0); }, 0, 0, 1, 30},
        {"quality applied", [] { GameQuality::SetupQualitySettings(); }, 0, 0, 0, 30},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(Preferences::HasKey(kQuality) ? Preferences::GetInt(kQuality) : -1, s.storedQuality);
        EXPECT_EQ(Preferences::HasKey(kFramerate) ? Preferences::GetInt(kFramerate) : -1, s.storedFramerate);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), s.level);
        EXPECT_EQ(engine::Application::targetFrameRate(), s.fps);
    }
    // The handler was added after Init, so start-up is not in the list. The entries come from the
    // two player picks and the final SetupQualitySettings; saving the override alone raises
    // nothing.
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 0}));
    // The handler holds a reference to the local vector, so it must be gone before the test
    // returns.
    GameQuality::OnQualityIndexChanged.Remove(this);
}

TEST_F(GameQualityTest, TheStoredChoiceOutlivesTheRunAndTheRuleIsReadOncePerRun) {
    GameQuality::Init(vexa::test::FixedRequirements{});
    GameQuality::SetSuggestedQuality(0);

    // A new run on the same phone: caches and engine level are fresh, the preference store is not.
    GameQuality::ResetForTests();
    QualitySettings::ResetForTests();
    GameQuality::Init(vexa::test::FixedRequirements{});
    EXPECT_TRUE(GameQuality::HasQualityOverride());
    EXPECT_EQ(GameQuality::GetQualityOverrideIndex(), 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);

    // Within a run the first answer stands, whatever the store or the device says later.
    Preferences::SetInt(kQuality, 1);
    Preferences::SetInt(kFramerate, 0);
    // The store now says 1 and 0, yet the run keeps quality 0 and the default rate index 1 that it
    // had already settled on.
    EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), 0);
    EXPECT_EQ(GameQuality::GetUserFramerateIndex(), 1);
}

TEST_F(GameQualityTest, WithoutAnOverrideTheIndexReadsMinusOne) {
    EXPECT_FALSE(GameQuality::HasQualityOverride());
    EXPECT_EQ(GameQuality::GetQualityOverrideIndex(), -1);
}

TEST_F(GameQualityTest, TheFramerateIndexStaysInRangeWhateverIsStored) {
    struct Case {
        std::optional<int> stored;
        int delta;
        int index;
    };
    // The delta is added before clamping: 7 - 1 is 6, which becomes 2, where clamping first would
    // have led to 1. The INT_MAX + 1 and INT_MIN - 1 rows need a sum that cannot overflow int,
    // since signed overflow is undefined.
    const Case cases[] = {
        {{}, +5, 2}, {{}, -5, 0}, {{}, 0, 1}, {7, -1, 2}, {INT_MAX, +1, 2}, {INT_MIN, -1, 0}, {0, INT_MAX, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.value_or(-99) << " " << c.delta);
        // Both the cached index and the key have to go, or the previous case would leak into this
        // one.
        GameQuality::ResetForTests();
        Preferences::DeleteKey(kFramerate);
        if (c.stored) Preferences::SetInt(kFramerate, *c.stored);
        GameQuality::UpdateFramerateIndex(c.delta);
        EXPECT_EQ(Preferences::GetInt(kFramerate, -99), c.index);
        EXPECT_EQ(GameQuality::GetUserFramerateIndex(), c.index);
    }
}

TEST_F(GameQualityTest, FrameRatesByIndex) {
    const std::pair<int, int> cases[] = {{0, 30}, {1, 60}, {2, 150}, {3, 60}, {-1, 60}, {INT_MIN, 60}};
    for (auto [index, fps] : cases)
        EXPECT_EQ(GameQuality::GetFramerateFromIndex(index), fps) << index;
}

}  // namespace
