// The permanent break power-up: active from the first moment for every manager, multiplying break hits by the remote
// value, never offered on a button and never ended; any other value answers as no power-up.
#include "game/progression/powerups/PowerUpManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/save/Save.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/services/The.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// The power-up list, the save and the remote values are static, so they are reset around each test
// to keep one test's state out of the next.
class PowerUpManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        services = engine::SceneObject::Create("GameManager")->AddComponent<TestServices>();
        // A fixed clock that moves only when a test moves it, so time spans can be compared to the
        // second.
        services->now = 1'700'000'000;
        The::Init(services);
        Save::ResetSave();
        PowerUpManager::ResetForTests();
    }
    void TearDown() override {
        Remote::ResetForTests();
        PowerUpManager::ResetForTests();
        Save::ResetSave();
        The::ResetForTests();
        EngineFixture::TearDown();
    }
    TestServices* services = nullptr;
};

// Stands for any value the manager does not know. It counts as inactive, with an empty time and a
// multiplier of 1, which leaves a hit unchanged.
const PowerUpType kOutside = static_cast<PowerUpType>(7);

TEST_F(PowerUpManagerTest, TheBreakPowerUpIsActiveAndMultipliesByTheRemoteValueAndNothingElseIs) {
    struct Case {
        PowerUpType type;
        int remote;
        bool active;
        int multiplier;
    };
    const std::vector<Case> cases = {
        {PowerUpType::BreakPowerUp, 3, true, 3},
        {PowerUpType::BreakPowerUp, 5, true, 5},
        {kOutside, 5, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Changed between cases without a reset of the manager, so the multiplier has to be read
        // at each call and not remembered. The last row keeps 5 to show that an unknown type
        // ignores it.
        Remote::Config().breakPowerUpValue = c.remote;
        EXPECT_EQ(PowerUpManager::IsPowerUpActive(c.type), c.active);
        EXPECT_EQ(PowerUpManager::GetPowerUpMultiplier(c.type), c.multiplier);
        EXPECT_FALSE(PowerUpManager::IsPowerUpButtonActive(c.type));
    }
    // The loop left 5 behind, so the 3 expected next can only be the default that returns with the
    // reset.
    Remote::ResetForTests();
    EXPECT_EQ(PowerUpManager::GetPowerUpMultiplier(PowerUpType::BreakPowerUp), 3);
}

TEST_F(PowerUpManagerTest, EveryManagerFindsTheBreakPowerUpActiveAndNoUpdateOrStartChangesThat) {
    std::vector<int> heard;
    // Starts are logged as the type's value and ends as -1 minus it, so one list can hold both.
    // The break power-up has value 0: its start gives 0 and its end -1, where a plain minus sign
    // would make them equal.
    engine::Subscription start =
        PowerUpManager::OnPowerUpStart.Subscribe([&](PowerUpType t) { heard.push_back(static_cast<int>(t)); });
    engine::Subscription end =
        PowerUpManager::OnPowerUpEnd.Subscribe([&](PowerUpType t) { heard.push_back(-1 - static_cast<int>(t)); });
    {
        // This manager is gone before the second is built. The active list is static, so it must
        // neither empty with the first nor gain a second entry from the next.
        PowerUpManager first;
        first.GameUpdate(1.0f);
    }
    PowerUpManager second;
    for (int i = 0; i < 3; ++i)
        second.GameUpdate(0.5f);
    // Starting what is already active adds no duplicate and raises no event, as the two checks
    // below show.
    PowerUpManager::StartPowerUp(PowerUpType::BreakPowerUp);
    EXPECT_EQ(PowerUpManager::activePowerUps, (std::vector<PowerUpType>{PowerUpType::BreakPowerUp}));
    EXPECT_TRUE(heard.empty());
    // The events are the effects' own: raising them through the manager reaches those listeners.
    PowerUpManager::InvokeStartEvent(PowerUpType::BreakPowerUp);
    PowerUpManager::InvokeEndEvent(PowerUpType::BreakPowerUp);
    EXPECT_EQ(heard, (std::vector<int>{0, -1}));
}

TEST_F(PowerUpManagerTest, TheSavedEndTimeIsNeverWrittenSoItIsAlwaysTheFirstTimeWithNoTimeToShow) {
    EXPECT_TRUE(PowerUpManager::IsFirstTimePowerUp(PowerUpType::BreakPowerUp));
    // False although nothing was ever saved for this type, so a false answer does not prove that a
    // power-up was used before.
    EXPECT_FALSE(PowerUpManager::IsFirstTimePowerUp(kOutside));
    EXPECT_EQ(PowerUpManager::GetPowerUpTime(PowerUpType::BreakPowerUp), "");
    EXPECT_EQ(PowerUpManager::GetPowerUpTime(kOutside), "");
    // A record written by another build still reads: the span from now to its end.
    Save::Instance().GetData<TimeStampSave>()->SetBreakPowerUpTimestamp(services->now + 29 * 60 + 59);
    EXPECT_FALSE(PowerUpManager::IsFirstTimePowerUp(PowerUpType::BreakPowerUp));
    // The saved end is 29 * 60 + 59 = 1799 seconds ahead of the fixed clock, which splits into 29
    // minutes and 59 seconds.
    EXPECT_EQ(PowerUpManager::GetPowerUpTime(PowerUpType::BreakPowerUp), "29m 59s");
    // Asking for the time and the first-time flag only reads the record; the stored end has to
    // stay as it was.
    EXPECT_EQ(Save::Instance().GetData<TimeStampSave>()->BreakPowerUpTimestamp(), services->now + 29 * 60 + 59);
}

}  // namespace
}  // namespace vexa::test
