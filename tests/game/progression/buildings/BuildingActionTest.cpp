// Building actions against the wall clock and the wallet: every state meets every command, timers finish at the
// one-second check or at load, deposits follow their entries, and what a payment bought is stored with it.
#include "game/progression/buildings/BuildingAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;

// Paid from the wallet at its start; claiming it raises its building, as the stat upgrades raise a stat. It counts
// the entries into Claim.
class InventoryTestAction : public BuildingAction {
public:
    PaymentType Payment() const override { return PaymentType::FromInventory; }
    std::string AnalyticsName() const override { return "test_upgrade"; }
    static void Reflect(engine::TypeBuilder<InventoryTestAction>& t) { t.Base<BuildingAction>(); }

    int readyLooks = 0;

protected:
    void OnActionCompleted() override { ++readyLooks; }
    void OnComplete() override {
        BuildingAction::OnComplete();
        if (Building* owner = GetOwner()) owner->LevelUp();
    }
};
const engine::TypeRegistrar<InventoryTestAction> registrar("BuildingActionTest.InventoryAction");

// An armory whose upgrade costs 20 Stone and 5 Metal for 100 s while the break power is at least 1, and a station
// whose construction takes deposits of 50 and 30 Wood for 100 s.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Armory", "components": [{"type": "Building", "fields": {"_type": "GearArmory",
        "_actions": [{"object": 2, "component": "BuildingActionTest.InventoryAction"}]}}]},
    {"id": 2, "name": "ArmoryUpgrade", "components": [{"type": "BuildingActionTest.InventoryAction", "fields": {
        "_uid": "armory-upgrade", "actionRequirementData": {"asset": "assets/armory.json"}}}]},
    {"id": 3, "name": "Station", "components": [{"type": "Building", "fields": {"_type": "EvolutionStation",
        "_actions": [{"object": 4, "component": "BuildingConstructionAction"}]}}]},
    {"id": 4, "name": "StationConstruction", "components": [{"type": "BuildingConstructionAction", "fields": {
        "_uid": "station-build", "_buildingName": "Evolution Station", "_playVfxOnComplete": false,
        "actionRequirementData": {"asset": "assets/station.json"}}}]}
]})";

constexpr const char* kArmoryTable = R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
    {"loot": [{"type": "Stone", "amount": 20}, {"type": "Metal", "amount": 5}], "duration": 100,
     "_actionCondition": {"$type": "PlayerStatCondition", "_statType": "BreakPower", "_level": 1}},
    {"loot": [{"type": "Stone", "amount": 40}], "duration": 100}]}})";

constexpr const char* kStationTable = R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
    {"loot": [{"type": "Wood", "amount": 50}, {"type": "Wood", "amount": 30}], "duration": 100},
    {"loot": [{"type": "Wood", "amount": 10}], "duration": 100}]}})";

// The scene with another requirement table for the armory's upgrade.
std::string WithArmoryTable(const std::string& path) {
    std::string scene = kScene;
    scene.replace(scene.find("assets/armory.json"), std::string("assets/armory.json").size(), path);
    return scene;
}

class BuildingActionTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Write("assets/armory.json", kArmoryTable);
        Write("assets/station.json", kStationTable);
        StartRun(kScene);
    }

    static InventoryTestAction& Upgrade() {
        return *BuildingManager::GetBuilding(BuildingType::GearArmory)->TryGetBuildingAction<InventoryTestAction>();
    }
    static BuildingConstructionAction& Construction() {
        return *BuildingManager::GetBuilding(BuildingType::EvolutionStation)
                    ->TryGetBuildingAction<BuildingConstructionAction>();
    }
    static int ArmoryLevel() { return BuildingManager::GetBuilding(BuildingType::GearArmory)->Level(); }
    static void SetBreakPower(int value) {
        Player::PlayerSave()->SetBreakPower(value);
        Player::StatChanged.Raise(PlayerStat::BreakPower);
    }
};

// Each state the upgrade can be in, reached the way the game reaches it.
enum class From { Inactive, Default, Progress, Overdue, Claim };

TEST_F(BuildingActionTest, EveryStateAnswersEveryCommand) {
    struct Case {
        From from;
        std::string command;
        State state;
        int stone;  // of 100 owned before the start
        int gems;   // of 50 owned
        int level;
    };
    const std::vector<Case> cases = {
        // An action that cannot be used takes no command, and a restart keeps it so.
        {From::Inactive, "start", State::Inactive, 100, 50, 0},
        {From::Inactive, "boost", State::Inactive, 100, 50, 0},
        {From::Inactive, "skip", State::Inactive, 100, 50, 0},
        {From::Inactive, "paid skip", State::Inactive, 100, 50, 0},
        {From::Inactive, "claim", State::Inactive, 100, 50, 0},
        {From::Inactive, "clock jump", State::Inactive, 100, 50, 0},
        {From::Inactive, "restart", State::Inactive, 100, 50, 0},
        // Only the start is offered before the start: nothing is finished or claimed for free.
        {From::Default, "start", State::Progress, 80, 50, 0},
        {From::Default, "boost", State::Default, 100, 50, 0},
        {From::Default, "skip", State::Default, 100, 50, 0},
        {From::Default, "paid skip", State::Default, 100, 50, 0},
        {From::Default, "claim", State::Default, 100, 50, 0},
        {From::Default, "clock jump", State::Default, 100, 50, 0},
        {From::Default, "restart", State::Default, 100, 50, 0},
        // A running timer (90 s left) is paid once, shortened, skipped, and finishes against the clock.
        {From::Progress, "start", State::Progress, 80, 50, 0},
        {From::Progress, "boost", State::Claim, 80, 50, 0},
        {From::Progress, "skip", State::Claim, 80, 50, 0},
        {From::Progress, "paid skip", State::Claim, 80, 40, 0},
        {From::Progress, "claim", State::Progress, 80, 50, 0},
        {From::Progress, "clock jump", State::Claim, 80, 50, 0},
        {From::Progress, "restart", State::Progress, 80, 50, 0},
        // The timer ran out but the one-second check has not looked yet: skipping it is free.
        {From::Overdue, "paid skip", State::Claim, 80, 50, 0},
        {From::Overdue, "skip", State::Claim, 80, 50, 0},
        {From::Overdue, "restart", State::Claim, 80, 50, 0},
        // A finished timer waits for its claim, which raises the level once.
        {From::Claim, "start", State::Claim, 80, 50, 0},
        {From::Claim, "boost", State::Claim, 80, 50, 0},
        {From::Claim, "skip", State::Claim, 80, 50, 0},
        {From::Claim, "paid skip", State::Claim, 80, 50, 0},
        {From::Claim, "claim", State::Default, 80, 50, 1},
        {From::Claim, "clock jump", State::Claim, 80, 50, 0},
        {From::Claim, "restart", State::Claim, 80, 50, 0},
    };
    const std::vector<std::string> fromNames = {"Inactive", "Default", "Progress", "Overdue", "Claim"};
    for (const Case& c : cases) {
        SCOPED_TRACE(fromNames[static_cast<size_t>(c.from)] + " x " + c.command);
        Progress() = GameProgressSave();
        SetBreakPower(1);
        StartRun(kScene);
        SetWallet(CurrencyType::Stone, 100);
        SetWallet(CurrencyType::Metal, 100);
        SetWallet(CurrencyType::Gem, 50);
        ASSERT_EQ(Upgrade().CurrentState(), State::Default);
        switch (c.from) {
            case From::Inactive:
                SetBreakPower(0);
                break;
            case From::Default:
                break;
            case From::Progress:
                Upgrade().StartAction();
                services->now += 10;
                Seconds(1);
                break;
            case From::Overdue:
                Upgrade().StartAction();
                services->now += 150;
                break;
            case From::Claim:
                Upgrade().StartAction();
                services->now += 150;
                Seconds(1);
                break;
        }
        const std::int64_t started = Upgrade().Save().Timestamp();

        if (c.command == "start") Upgrade().StartAction();
        if (c.command == "boost") Upgrade().BoostActionTimer(300);
        if (c.command == "skip") Upgrade().FinishTimerNow();
        if (c.command == "paid skip") Upgrade().SkipTimerForCurrency(CurrencyType::Gem, 10);
        if (c.command == "claim") Upgrade().Complete();
        if (c.command == "clock jump") {
            services->now += 3600;
            Seconds(1);
        }
        if (c.command == "restart") Restart();

        EXPECT_EQ(Upgrade().CurrentState(), c.state);
        EXPECT_EQ(Wallet(CurrencyType::Stone), c.stone);
        EXPECT_EQ(Wallet(CurrencyType::Metal), c.stone == 100 ? 100 : 95);
        EXPECT_EQ(Wallet(CurrencyType::Gem), c.gems);
        EXPECT_EQ(ArmoryLevel(), c.level);
        // A started timer keeps its start through everything but its claim.
        if (c.from != From::Default && c.level == 0) EXPECT_EQ(Upgrade().Save().Timestamp(), started);
        if (c.level == 1) EXPECT_EQ(Upgrade().Save().Timestamp(), 0);
    }
}

TEST_F(BuildingActionTest, AFinishedTimerIsFoundAtTheNextCheckOrAtLoadAndShowsItsReadyLookOnce) {
    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    Upgrade().StartAction();
    // The check runs on frame time once a second; the timer itself runs on the wall clock only.
    services->now += 99;
    Seconds(3);
    EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
    EXPECT_EQ(Upgrade().GetTimeRemaining(), 1);
    services->now += 1;
    Seconds(1);
    EXPECT_EQ(Upgrade().CurrentState(), State::Claim);
    EXPECT_EQ(Upgrade().readyLooks, 1);
    Seconds(5);
    EXPECT_EQ(Upgrade().readyLooks, 1);

    // An hour closed counts once: the record keeps the start, so the new run finds the timer run out at load.
    Progress()
        .GetBaseSave()
        .GetBuildingSave(BuildingType::GearArmory)
        .GetActionSave("armory-upgrade")
        .SetTimestamp(services->now - 50);
    Restart();
    EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
    EXPECT_EQ(Upgrade().GetTimeRemaining(), 50);
    services->now += 3600;
    Restart();
    EXPECT_EQ(Upgrade().CurrentState(), State::Claim);
    EXPECT_EQ(Upgrade().readyLooks, 1);
    EXPECT_EQ(Upgrade().GetTimeRemaining(), 50 - 3600);
}

TEST_F(BuildingActionTest, ARuleThatStopsHoldingPausesTheActionAndItsTimerComesBackUnchanged) {
    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    Upgrade().StartAction();
    services->now += 30;
    SetBreakPower(0);
    EXPECT_EQ(Upgrade().CurrentState(), State::Inactive);
    services->now += 20;
    SetBreakPower(1);
    EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
    EXPECT_EQ(Upgrade().GetTimeRemaining(), 50);
    SetBreakPower(0);
    services->now += 60;
    SetBreakPower(1);
    EXPECT_EQ(Upgrade().CurrentState(), State::Claim);
}

TEST_F(BuildingActionTest, DepositsFollowTheirEntriesAndNeverTakeMoreThanTheEntryMissesOrThePlayerHas) {
    BuildingConstructionAction& build = Construction();
    SetWallet(CurrencyType::Wood, 60);
    // Still to deposit 80, owned 60.
    EXPECT_EQ(build.GetRequirement(), (std::map<CurrencyType, int>{{CurrencyType::Wood, 20}}));
    EXPECT_FALSE(build.HasEnoughResource(CurrencyType::Wood));
    build.PayResource(0, 50);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 10);
    EXPECT_EQ(build.GetRequirement(), (std::map<CurrencyType, int>{{CurrencyType::Wood, 20}}));
    EXPECT_FALSE(build.IsRequirementMet());
    // More than the player owns, then more than the entry misses.
    build.PayResource(1, 30);
    EXPECT_EQ(build.GetResourcePaidAmount(1), 10);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 0);
    build.StartAction();
    EXPECT_EQ(build.CurrentState(), State::Default) << "started with a part of the price";
    SetWallet(CurrencyType::Wood, 100);
    build.PayResource(0, 5);
    build.PayResource(1, 100);
    EXPECT_EQ(build.GetResourcePaidAmount(CurrencyType::Wood), 80);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 80);
    EXPECT_TRUE(build.IsRequirementMet());
    build.StartAction();
    EXPECT_EQ(build.CurrentState(), State::Progress);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 80);
    // A started action takes no more deposits.
    build.PayResource(0, 1);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 80);
}

TEST_F(BuildingActionTest, AWalletPaidActionDoesNotStartWithoutThePrice) {
    SetWallet(CurrencyType::Stone, 19);
    SetWallet(CurrencyType::Metal, 100);
    Upgrade().StartAction();
    EXPECT_EQ(Upgrade().CurrentState(), State::Default);
    EXPECT_EQ(Wallet(CurrencyType::Stone), 19);
    // Currency still flying to the counter is owned: the wallet's saved count decides.
    Currencies::ModifyReserve(CurrencyType::Stone, 10);
    SetWallet(CurrencyType::Stone, 20);
    EXPECT_TRUE(Upgrade().HasEnoughResource(CurrencyType::Stone));
}

TEST_F(BuildingActionTest, DurationsFollowTheClaimedQuestsAndRoundHalfToEven) {
    auto filled = Remote::FillFrom(nlohmann::json::object({{"buildingActionTimerMultiplierByClaimedQuests",
                                                            R"([{"claimedQuests": 0, "multiplier": 1.0},
                                                                 {"claimedQuests": 10, "multiplier": 0.5}])"}})
                                       .dump());
    ASSERT_TRUE(filled) << filled.error().message;
    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    Upgrade().StartAction();
    EXPECT_EQ(Upgrade().GetTimeRemaining(), 100);
    QuestSave& quests = *Save::Instance().GetData<QuestSave>();
    for (int i = 0; i < 10; ++i)
        quests.ClaimQuest("quest-" + std::to_string(i));
    EXPECT_EQ(Upgrade().GetTimeRemaining(), 50);
    EXPECT_FLOAT_EQ(Upgrade().GetProgress(), 0.0f);
    services->now += 25;
    EXPECT_FLOAT_EQ(Upgrade().GetProgress(), 0.5f);

    Write("assets/armory-long.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
        {"loot": [], "duration": 125}, {"loot": [], "duration": 3}]}})");
    Progress() = GameProgressSave();
    StartRun(WithArmoryTable("assets/armory-long.json"));
    Upgrade().StartAction();
    EXPECT_EQ(Upgrade().GetTimeRemaining(), 62);
    Remote::ResetForTests();
}

TEST_F(BuildingActionTest, AClaimableActionStaysClaimableWhenAClaimLengthensItsDuration) {
    auto filled = Remote::FillFrom(nlohmann::json::object({{"buildingActionTimerMultiplierByClaimedQuests",
                                                            R"([{"claimedQuests": 0, "multiplier": 1.0},
                                                                 {"claimedQuests": 1, "multiplier": 3.0}])"}})
                                       .dump());
    ASSERT_TRUE(filled) << filled.error().message;
    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    Upgrade().StartAction();
    services->now += 150;
    Seconds(1);
    ASSERT_EQ(Upgrade().CurrentState(), State::Claim);
    Save::Instance().GetData<QuestSave>()->ClaimQuest("quest-0");
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_GT(Upgrade().GetTimeRemaining(), 0);
    EXPECT_EQ(Upgrade().CurrentState(), State::Claim);
    EXPECT_EQ(Upgrade().readyLooks, 1);
    Remote::ResetForTests();
}

TEST_F(BuildingActionTest, AZeroDurationActionFinishesAtTheFirstCheckAfterItsStart) {
    Write("assets/armory-instant.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
        {"loot": [], "duration": 0}]}})");
    Progress() = GameProgressSave();
    StartRun(WithArmoryTable("assets/armory-instant.json"));
    Upgrade().StartAction();
    EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
    EXPECT_FLOAT_EQ(Upgrade().GetProgress(), 1.0f);
    Seconds(1);
    EXPECT_EQ(Upgrade().CurrentState(), State::Claim);
    // The last level claimed: nothing more to offer.
    Upgrade().Complete();
    EXPECT_EQ(ArmoryLevel(), 1);
    EXPECT_EQ(Upgrade().CurrentState(), State::Inactive);
}

// A clock put back before the start (by hand, or by a device that lost its time) holds the timer at its start:
// nothing elapsed but the boost, never more than the duration left, at load too; the finish comes only once the
// clock has passed the start by the duration less the boost.
TEST_F(BuildingActionTest, AClockSetBackBeforeTheStartHoldsTheTimerAtItsStartAndNeverFinishesItEarly) {
    struct Case {
        const char* name;
        std::int64_t back;  // how far before the start the clock goes
        int boost;
        float progress;
        std::int64_t remaining;
    };
    const std::vector<Case> cases = {
        {"a minute back", 60, 0, 0.0f, 100},
        {"a day back", 86400, 0, 0.0f, 100},
        {"a day back after a boost", 86400, 40, 0.4f, 60},
        {"a second back after a boost", 1, 40, 0.4f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress() = GameProgressSave();
        StartRun(kScene);
        SetWallet(CurrencyType::Stone, 100);
        SetWallet(CurrencyType::Metal, 100);
        const std::int64_t start = services->now;
        Upgrade().StartAction();
        if (c.boost > 0) Upgrade().BoostActionTimer(c.boost);
        services->now = start - c.back;
        Seconds(2);
        EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
        EXPECT_FLOAT_EQ(Upgrade().GetProgress(), c.progress);
        EXPECT_EQ(Upgrade().GetTimeElapsed(), c.boost);
        EXPECT_EQ(Upgrade().GetTimeRemaining(), c.remaining);
        EXPECT_TRUE(Upgrade().IsInProgress());
        Restart();
        EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
        EXPECT_EQ(Upgrade().GetTimeRemaining(), c.remaining);

        services->now = start + c.remaining - 1;
        Seconds(1);
        EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
        EXPECT_EQ(Upgrade().GetTimeRemaining(), 1);
        services->now += 1;
        Seconds(1);
        EXPECT_EQ(Upgrade().CurrentState(), State::Claim);
        EXPECT_FLOAT_EQ(Upgrade().GetProgress(), 1.0f);
    }
}

// The stamp 0 means "no timer": a start on a clock at or before 1970 must still read as a start, or its price is
// taken and the action offers the start again.
TEST_F(BuildingActionTest, AStartOnAClockAtOrBeforeTheEpochIsStillAStart) {
    for (const std::int64_t now : {std::int64_t{0}, std::int64_t{-3600}}) {
        SCOPED_TRACE(now);
        Progress() = GameProgressSave();
        StartRun(kScene);
        SetWallet(CurrencyType::Stone, 100);
        SetWallet(CurrencyType::Metal, 100);
        services->now = now;
        Upgrade().StartAction();
        Restart();
        EXPECT_EQ(Upgrade().CurrentState(), State::Progress);
        EXPECT_TRUE(Upgrade().HasProgressStarted());
        EXPECT_EQ(Wallet(CurrencyType::Stone), 80);
        EXPECT_EQ(Upgrade().GetTimeRemaining(), 100);
        EXPECT_FLOAT_EQ(Upgrade().GetProgress(), 0.0f);
    }
}

TEST_F(BuildingActionTest, TheFinishIsLoggedWithTheLevelsOfTheUpgradeBeforeTheLevelRises) {
    std::vector<std::string> log;
    AnalyticsEvents::UpgradeStartedLogged.Add(this, [&](const std::string& name, int before, int after) {
        log.push_back("started " + name + " " + std::to_string(before) + "->" + std::to_string(after));
    });
    AnalyticsEvents::UpgradeFinishedLogged.Add(this, [&](const std::string& name, int before, int after) {
        log.push_back("finished " + name + " " + std::to_string(before) + "->" + std::to_string(after) + " at " +
                      std::to_string(BuildingManager::GetBuilding(BuildingType::EvolutionStation)->Level()));
    });
    SetWallet(CurrencyType::Wood, 80);
    Construction().PayResource(0, 50);
    Construction().PayResource(1, 30);
    Construction().StartAction();
    Construction().FinishTimerNow();
    Construction().Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"started Evolution_Station_construction 0->1",
                                             "finished Evolution_Station_construction 0->1 at 0"}));
    EXPECT_EQ(BuildingManager::GetBuilding(BuildingType::EvolutionStation)->Level(), 1);
    EXPECT_TRUE(Construction().Save().ResourcesPaid().empty());
}

// What a payment bought and the payment itself reach the disk in the same flush, whoever flushes: a flush from a
// listener of any event the payment raises, then a crash, leaves both or neither.
TEST_F(BuildingActionTest, APaymentAndWhatItBoughtAreStoredTogether) {
    struct Case {
        std::string command;
        std::string flushOn;  // the event whose first raise flushes the preferences
    };
    const std::vector<Case> cases = {
        {"start", "state"},      {"start", "started"},   {"start", "wallet"},
        {"start", "none"},       {"deposit", "wallet"},  {"deposit", "none"},
        {"paid skip", "wallet"}, {"paid skip", "state"}, {"paid skip", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + ", flush on " + c.flushOn);
        Progress() = GameProgressSave();
        SetBreakPower(1);
        StartRun(kScene);
        SetWallet(CurrencyType::Stone, 100);
        SetWallet(CurrencyType::Metal, 100);
        SetWallet(CurrencyType::Gem, 50);
        SetWallet(CurrencyType::Wood, 100);
        if (c.command == "paid skip") Upgrade().StartAction();
        ASSERT_TRUE(Save::Instance().ForceSaveToDisk());

        bool flushed = false;
        auto flushOnce = [&] {
            if (flushed) return;
            flushed = true;
            EXPECT_TRUE(engine::Preferences::Flush());
        };
        engine::Subscription onWallet = Currencies::CurrencyModified.Subscribe([&](CurrencyType, int delta) {
            if (c.flushOn == "wallet" && delta != 0) flushOnce();
        });
        engine::Subscription onState = Upgrade().StateChanged.Subscribe([&](BuildingAction*) {
            if (c.flushOn == "state") flushOnce();
        });
        engine::Subscription onStarted = Upgrade().ProgressStartedWrapper.Subscribe([&] {
            if (c.flushOn == "started") flushOnce();
        });
        const std::string bought = c.command == "start"     ? "\"_timestamp\":" + std::to_string(services->now)
                                   : c.command == "deposit" ? "\"_resourcesPaid\":[50"
                                                            : "\"_timeBoost\":90";
        if (c.command == "start") Upgrade().StartAction();
        if (c.command == "deposit") Construction().PayResource(0, 50);
        if (c.command == "paid skip") {
            services->now += 10;
            ASSERT_TRUE(Upgrade().SkipTimerForCurrency(CurrencyType::Gem, 10));
        }
        // Whatever reads the stored texts now (a cloud copy) sees the two agree, flushed or not.
        const std::string storedProgress =
            nlohmann::json::parse(engine::Preferences::GetString("GAME_PROGRESS_SAVE", "{}")).dump();
        EXPECT_NE(storedProgress.find(bought), std::string::npos) << storedProgress;
        onWallet.Reset();
        onState.Reset();
        onStarted.Reset();

        CrashAndRestart();
        const bool kept = flushed;
        if (c.command == "start") {
            EXPECT_EQ(Upgrade().CurrentState(), kept ? State::Progress : State::Default);
            EXPECT_EQ(Wallet(CurrencyType::Stone), kept ? 80 : 100);
            EXPECT_EQ(Wallet(CurrencyType::Metal), kept ? 95 : 100);
        }
        if (c.command == "deposit") {
            EXPECT_EQ(Construction().GetResourcePaidAmount(0), kept ? 50 : 0);
            EXPECT_EQ(Wallet(CurrencyType::Wood), kept ? 50 : 100);
        }
        if (c.command == "paid skip") {
            EXPECT_EQ(Upgrade().CurrentState(), kept ? State::Claim : State::Progress);
            EXPECT_EQ(Wallet(CurrencyType::Gem), kept ? 40 : 50);
        }
    }
}

}  // namespace
}  // namespace vexa::test
