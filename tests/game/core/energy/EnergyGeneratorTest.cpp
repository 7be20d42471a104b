/*
 * Checks how energy refills with wall-clock time, up to a cap of 30, and how spending and rewards
 * change it. Energy lives in the Currencies wallet and the generation stamp in the save, outside
 * any generator object, so tests set these two first, then move a fake clock and call GameUpdate
 * to make the generator look at it. Two subscriptions record what is logged and what the wallet
 * reports, so that applied amounts can be told from requested ones. Restart() stands for a new
 * process.
 */
#include "game/core/energy/EnergyGenerator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/core/IServiceProvider.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/services/The.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::Currencies;
using vexa::CurrencyType;
using vexa::EnergyGenerator;

constexpr std::int64_t Base = 1'700'000'000;
constexpr std::int64_t Interval = 1200;  // the remote default, seconds per point
constexpr std::int64_t Day = 86'400;

class EnergyGeneratorTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wallClock_->Set(Base);
        Restart();
        logged = EnergyGenerator::EnergyModified.Subscribe(
            [this](int applied, std::string source) { log.emplace_back(applied, std::move(source)); });
        wallet = Currencies::CurrencyModified.Subscribe([this](CurrencyType type, int change) {
            if (type == CurrencyType::Energy) walletChanges.push_back(change);
        });
    }
    void TearDown() override {
        // Both callbacks write into this fixture, so they are dropped before the save is reset and
        // the fixture goes away.
        logged.Reset();
        wallet.Reset();
        vexa::Save::ResetSave();
        EngineFixture::TearDown();
    }

    // A new process: the records are read again from the preference store.
    static void Restart() {
        vexa::Save::ResetSave();
        Currencies::Init(vexa::Save::Instance().GetData<vexa::CurrenciesSave>());
    }
    static void SetEnergy(int energy) { Currencies::SetCurrency(CurrencyType::Energy, energy); }
    static std::int64_t Stamp() {
        // Fetched anew at each call, because Restart() resets the save and a record pointer kept
        // from before would not follow it.
        return vexa::Save::Instance().GetData<vexa::TimeStampSave>()->EnergyGenerationTimestamp();
    }
    std::int64_t Now() const { return wallClock_->UnixSeconds(); }
    // One clock check: a second of frame time.
    static void Check(EnergyGenerator& generator) { generator.GameUpdate(1.0f); }

    std::vector<std::pair<int, std::string>> log;
    std::vector<int> walletChanges;
    engine::Subscription logged, wallet;
};

// Each row runs a check, an optional reward, a clock jump and a second check, then waits out the
// interval under way. With a jump of 2500 s from a fresh stamp, 2500 / 1200 gives two points and
// 100 s stay on the stamp, so energy goes from 20 to 22 and the next point is due 1100 s later.
TEST_F(EnergyGeneratorTest, EnergyFollowsTheWallClockFromTheSavedStamp) {
    struct Row {
        const char* what;
        int energy;
        // A negative age puts the stamp ahead of the clock, as in the row with -Day.
        std::optional<std::int64_t> stampAge;  // none: a new save's stamp of -1
        int reward;                            // added after the first check; 0 for none
        std::int64_t jump;                     // the wall clock moves by this before the second check
        int expectedEnergy;
        // Measured against the clock after the jump. When the clock goes back 100 s the age must
        // still be 600, so the stamp has to move back with it.
        std::int64_t expectedStampAge;
        int energyAfterTheNextPoint;
    };
    const std::vector<Row> rows = {
        {"no time passed", 20, 0, 0, 0, 20, 0, 21},
        {"one interval", 20, 0, 0, Interval, 21, 0, 22},
        {"two intervals and 100 s carried over", 20, 0, 0, 2500, 22, 100, 23},
        {"five intervals with room for two", 28, 0, 0, 5 * Interval, 30, 0, 30},
        {"ten days away, capped", 5, 0, 0, 10 * Day, 30, 0, 30},
        {"full with a ten-hour-old stamp", 30, 36'000, 0, 0, 30, 36'000, 30},
        // 1'700'000'001 s since the stamp of -1, of which 801 s are the part of an interval carried over.
        {"a new save fills at once", 0, std::nullopt, 0, 0, 30, 801, 30},
        {"clock moved back a day keeps the 600 s reached", 20, 600, 0, -Day, 20, 600, 21},
        {"clock moved back 100 s keeps the 600 s reached", 20, 600, 0, -100, 20, 600, 21},
        {"stamp a day ahead of the clock starts again from now", 20, -Day, 0, 0, 20, 0, 21},
        {"a reward at full energy", 30, 0, 3, 0, 30, 0, 30},
        {"a reward above the cap keeps what was bought", 33, 0, 3, 0, 33, 0, 33},
        {"a reward below the cap", 25, 0, 3, 0, 28, 0, 29},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        wallClock_->Set(Base);
        SetEnergy(row.energy);
        EnergyGenerator::SetGenerationTimestamp(row.stampAge ? Base - *row.stampAge : -1);
        EnergyGenerator generator;

        Check(generator);
        if (row.reward != 0) EnergyGenerator::ModifyEnergy(row.reward, "energy_ad_reward");
        wallClock_->Advance(row.jump);
        Check(generator);

        EXPECT_EQ(EnergyGenerator::Energy(), row.expectedEnergy);
        EXPECT_EQ(Now() - Stamp(), row.expectedStampAge);

        // The timer is never stuck: the next point comes when the interval under way completes.
        wallClock_->Advance(Interval - row.expectedStampAge % Interval - 1);
        Check(generator);
        EXPECT_EQ(EnergyGenerator::Energy(), row.expectedEnergy) << "a second early";
        wallClock_->Advance(1);
        Check(generator);
        EXPECT_EQ(EnergyGenerator::Energy(), row.energyAfterTheNextPoint);
    }
}

// No generator is updated here, so ModifyEnergy alone changes the energy. The amount applied is
// cut at zero and at the cap: 3 with -5 applies -3, and 28 with 5 applies 2.
TEST_F(EnergyGeneratorTest, ModifyEnergyAppliesTheChangeWithinZeroAndTheCap) {
    struct Row {
        const char* what;
        int energy;
        int change;
        int applied;
        // Set for spending that starts at the cap or above it, where no refill was under way. It
        // holds even when 33 goes to 32 and stays above the cap.
        bool refillRestarts;
    };
    const std::vector<Row> rows = {
        {"spending more than there is", 3, -5, -3, false},
        {"a gain with room for part of it", 28, 5, 2, false},
        {"spending below the cap", 20, -5, -5, false},
        {"spending from full", 30, -5, -5, true},
        {"a gain at full", 30, 3, 0, false},
        {"a gain above the cap never lowers energy", 33, 3, 0, false},
        {"a spend above the cap takes only its price", 33, -1, -1, true},
        {"spending at zero", 0, -1, 0, false},
        {"nothing", 12, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetEnergy(row.energy);
        EnergyGenerator::SetGenerationTimestamp(Base - 500);
        wallClock_->Set(Base + 40);
        log.clear();
        walletChanges.clear();

        EnergyGenerator::ModifyEnergy(row.change, "entered_hunt_story");

        EXPECT_EQ(EnergyGenerator::Energy(), row.energy + row.applied);
        // One entry is expected even when nothing could be applied: a gain of 3 at full logs 0,
        // and the wallet reports a change of 0.
        EXPECT_EQ(log, (std::vector<std::pair<int, std::string>>{{row.applied, "entered_hunt_story"}}));
        EXPECT_EQ(walletChanges, std::vector<int>{row.applied});
        EXPECT_EQ(Stamp(), row.refillRestarts ? Base + 40 : Base - 500);
    }
}

TEST_F(EnergyGeneratorTest, PointsArrivingAtTheCapAreLoggedAsApplied) {
    SetEnergy(28);
    EnergyGenerator::SetGenerationTimestamp(Base - 5 * Interval);
    EnergyGenerator generator;
    log.clear();
    walletChanges.clear();
    // Five points are due but two fit, so the whole batch is logged as one entry of 2.
    Check(generator);
    EXPECT_EQ(log, (std::vector<std::pair<int, std::string>>{{2, "generated_energy"}}));
    EXPECT_EQ(walletChanges, std::vector<int>{2});
}

TEST_F(EnergyGeneratorTest, SpendingFromFullBringsTheNextPointAFullIntervalLater) {
    SetEnergy(30);
    EnergyGenerator::SetGenerationTimestamp(Base - 10 * 3600);
    EnergyGenerator generator;
    Check(generator);
    EXPECT_EQ(Stamp(), Base - 10 * 3600);  // nothing happens while full

    // The spend must move the stamp to now. With the ten-hour-old stamp left in place, 36,000 /
    // 1200 = 30 points would be due and the next check would refill the five at once.
    EnergyGenerator::ModifyEnergy(-5, "entered_hunt_story");
    wallClock_->Advance(Interval - 1);
    Check(generator);
    EXPECT_EQ(EnergyGenerator::Energy(), 25);
    wallClock_->Advance(1);
    Check(generator);
    EXPECT_EQ(EnergyGenerator::Energy(), 26);
}

// The point is due from the start and the wall clock stands still, so frame time alone decides:
// 0.6 s is under the one-second step, 1.2 s is over it.
TEST_F(EnergyGeneratorTest, TheClockIsCheckedOncePerSecondOfFrameTime) {
    SetEnergy(20);
    EnergyGenerator::SetGenerationTimestamp(Base - Interval);
    EnergyGenerator generator;
    generator.GameUpdate(0.6f);
    EXPECT_EQ(EnergyGenerator::Energy(), 20);
    generator.GameUpdate(0.6f);
    EXPECT_EQ(EnergyGenerator::Energy(), 21);
}

TEST_F(EnergyGeneratorTest, ClosingForAnHourAndStartingAgainGivesAnHourOfEnergyOnce) {
    SetEnergy(10);
    EnergyGenerator::SetGenerationTimestamp(Base - 300);
    {
        EnergyGenerator before;
        Check(before);
    }

    Restart();
    wallClock_->Advance(3600);
    EnergyGenerator afterAnHour;
    Check(afterAnHour);
    EXPECT_EQ(EnergyGenerator::Energy(), 13);  // 3900 s since the stamp: three points, 300 s carried
    EXPECT_EQ(Now() - Stamp(), 300);

    // Starting again at once, or a second generator in the same run, finds nothing more to add.
    Restart();
    EnergyGenerator again;
    Check(again);
    // This generator has already added the hour and moved the stamp it shares with `again`, so
    // neither adds it twice.
    Check(afterAnHour);
    EXPECT_EQ(EnergyGenerator::Energy(), 13);

    // Near the cap an hour gives only what fits.
    SetEnergy(29);
    // The stamp is 300 s old here, so after the hour three points are due and one fits. Reaching
    // 30 also shows that the 29 survived the restart; from the earlier 13 it would be 16.
    Restart();
    wallClock_->Advance(3600);
    EnergyGenerator nearTheCap;
    Check(nearTheCap);
    EXPECT_EQ(EnergyGenerator::Energy(), 30);
}

// The stamp is 900 s old, leaving 300 s. Of the five points needed, the first takes those 300 s
// and the other four a full interval each, 5100 s in all.
TEST_F(EnergyGeneratorTest, TimeUntilTheNextPointAndUntilFull) {
    SetEnergy(25);
    EnergyGenerator::SetGenerationTimestamp(Base - (Interval - 300));
    EXPECT_EQ(EnergyGenerator::TimeUntilNextEnergy(), 300);
    EXPECT_EQ(EnergyGenerator::TimeUntilMaxEnergy(), 300 + 4 * Interval);

    SetEnergy(30);
    EXPECT_TRUE(EnergyGenerator::IsMaxEnergy());
    EXPECT_EQ(EnergyGenerator::TimeUntilMaxEnergy(), 0);
}

// With the default interval this stamp of -1 would fill the wallet at the first check; an interval
// of 0 must leave it at 5.
TEST_F(EnergyGeneratorTest, ARemoteIntervalOfZeroGeneratesNothing) {
    vexa::Remote::Config().energyGenerationInterval = 0;
    SetEnergy(5);
    EnergyGenerator::SetGenerationTimestamp(-1);
    EnergyGenerator generator;
    Check(generator);
    EXPECT_EQ(EnergyGenerator::Energy(), 5);
}

TEST_F(EnergyGeneratorTest, TheGameScenesLocalTimestampIsTheClockWhileItIsRegistered) {
    // LocalTimestamp() is two intervals ahead of the fake clock and ServerTimestamp() returns 0,
    // so the two points gained below show that the local one was read.
    struct Provider : engine::Component, vexa::IServiceProvider {
        vexa::UIManager* UIManager() const override { return nullptr; }
        vexa::CoreSceneManager* CoreSceneManager() const override { return nullptr; }
        vexa::BaseCameraManager* BaseCameraManager() const override { return nullptr; }
        vexa::IGameSettings* GameSettings() const override { return nullptr; }
        std::int64_t LocalTimestamp() const override { return Base + 2 * Interval; }
        std::int64_t ServerTimestamp() const override { return 0; }
    };
    SetEnergy(20);
    EnergyGenerator::SetGenerationTimestamp(Base);
    vexa::The::Init(engine::SceneObject::Create("Game")->AddComponent<Provider>());
    EXPECT_EQ(EnergyGenerator::ServerTimestamp(), Base + 2 * Interval);
    EnergyGenerator generator;
    Check(generator);
    EXPECT_EQ(EnergyGenerator::Energy(), 22);
}

}  // namespace
