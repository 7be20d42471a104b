// Resource converters against the wall clock and the wallet: the input leaves once at the start, the result is paid
// once at the claim, restarts and offline time keep the timers, a clock set back never runs one backwards or ends it
// early, and the wallet and the converters record reach the disk in the same flush.
#include "game/progression/converters/ResourceConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/prefs/Preferences.h"
#include "framework/anim/FromToScale.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/HuntState.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/ConvertersSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/converters/UIResourceConverterField.h"
#include "game/progression/world/CurrencySourceFinder.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

using State = ResourceConverter::State;
using Result = ResourceConverter::ConversionResult;

// A kitchen that cooks 10 Meat into 2 CookedMeat in 60 s and grills 4 Meat into 1 Chilli in 30 s, and grows 5 Seeds
// into 1 Coffee in 45 s once the break power is 2.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "World", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 2, "name": "Kitchen", "components": [{"type": "ResourceConverter", "fields": {"_type": "FoodConverter",
        "_name": "KITCHEN", "_converterData": {"asset": "assets/kitchen.json"}}}]}
]})";

// The first two conversions share Meat as input, so a wallet of 14 pays for exactly one batch of
// each (10 + 4). The reminders test relies on this order: cooking, grilling, coffee.
constexpr const char* kKitchen = R"({"type": "ConverterData", "fields": {"_conversions": [
    {"input": {"type": "Meat", "amount": 10}, "result": {"type": "CookedMeat", "amount": 2}, "duration": 60},
    {"input": {"type": "Meat", "amount": 4}, "result": {"type": "Chilli", "amount": 1}, "duration": 30},
    {"input": {"type": "Seeds", "amount": 5}, "result": {"type": "Coffee", "amount": 1}, "duration": 45,
     "_unlockCondition": {"$type": "PlayerStatCondition", "_statType": "BreakPower", "_level": 2}}]}})";

class ResourceConverterTest : public BuildingFixture {
protected:
    // The listeners are attached before the scene starts, so news raised during loading or the
    // first frame would be recorded too; the offline test depends on that to show there is none.
    void SetUp() override {
        BuildingFixture::SetUp();
        Write("assets/kitchen.json", kKitchen);
        // The event belongs to the class and not to one converter, so this subscription keeps
        // working after a restart builds a new kitchen.
        started = ResourceConverter::ConversionStarted.Subscribe(
            [this](ResourceConverter*, Result result) { news.push_back("started " + Describe(result)); });
        finished = ResourceConverter::ConversionFinished.Subscribe(
            [this](ResourceConverter*, Result result) { news.push_back("finished " + Describe(result)); });
        logged = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [this](CurrencyType type, int amount, const std::string& source) {
                // An entry reads "source type amount" with the currency as its enum number and a
                // signed amount: spending 30 Meat ends in " -30".
                sources.push_back(source + " " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
            });
        Start();
    }
    // The subscriptions capture this test object while the events outlive it, so they are dropped
    // first. The remote settings are shared as well and would otherwise carry a changed timer
    // multiplier into the next test.
    void TearDown() override {
        started.Reset();
        finished.Reset();
        logged.Reset();
        Remote::ResetForTests();
        BuildingFixture::TearDown();
    }

    // Six CookedMeat become the enum number followed by "x6", the form the expected news lists are
    // built from.
    static std::string Describe(Result result) {
        return std::to_string(static_cast<int>(result.type)) + "x" + std::to_string(result.amount);
    }
    // A run of the kitchen's scene, past its first frame.
    void Start() {
        StartRun(kScene);
        Frames(1, 0.1);
    }
    void Restart() {
        // The base version has to be named explicitly, because this method hides it and an
        // unqualified call would recurse.
        BuildingFixture::Restart();
        Frames(1, 0.1);
    }
    // Unlike Restart, this brings the game back with what had been flushed to disk before the
    // crash, which the last test uses to tell stored changes from lost ones.
    void CrashAndRestart() {
        BuildingFixture::CrashAndRestart();
        Frames(1, 0.1);
    }
    static ResourceConverter& Kitchen() {
        // Looked up on each call because a restart replaces the converter; a reference kept across
        // Start, Restart or CrashAndRestart would dangle. at(0) throws if no converter is
        // registered.
        return *WorldObjectRegistry::Instance()->GetAs<IResourceConverter, ResourceConverter>(false).at(0);
    }
    static void SetBreakPower(int value) {
        Player::PlayerSave()->SetBreakPower(value);
        Player::StatChanged.Raise(PlayerStat::BreakPower);
    }
    // Parsing and dumping again gives compact JSON whatever the stored spacing, so a search for
    // "timestamp": directly followed by a number works. A missing entry reads as an empty object.
    static std::string StoredConverters() {
        return nlohmann::json::parse(engine::Preferences::GetString("CONVERTERS_SAVE", "{}")).dump();
    }

    // Started and finished events in the order they were raised, so a test can check order and
    // repetition as well as presence.
    std::vector<std::string> news;
    std::vector<std::string> sources;
    engine::Subscription started, finished, logged;
};

// The enum numbers as text, matching what Describe and the analytics listener write, so the
// expectations survive a reordering of the enum.
const std::string kCooked = std::to_string(static_cast<int>(CurrencyType::CookedMeat));
const std::string kChilli = std::to_string(static_cast<int>(CurrencyType::Chilli));
const std::string kMeat = std::to_string(static_cast<int>(CurrencyType::Meat));

TEST_F(ResourceConverterTest, ThreeBatchesTakeTheirInputAtOnceRunThreeTimesAsLongAndPayOnce) {
    // Three batches cost 30 of the 35 Meat, which leaves 5. The surplus shows that the exact price
    // is taken and not the whole balance.
    SetWallet(CurrencyType::Meat, 35);
    const std::int64_t start = services->now;
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 3));
    EXPECT_EQ(Wallet(CurrencyType::Meat), 5);
    EXPECT_EQ(Kitchen().CurrentState(), State::Progress);
    // The batches run as one long conversion: 3 x 60 s gives 180 s, and 3 x 2 gives a single
    // result of 6.
    EXPECT_EQ(Kitchen().GetConversionDuration(CurrencyType::CookedMeat), 180);
    EXPECT_EQ(Kitchen().GetConversionEndTimestamp(CurrencyType::CookedMeat), start + 180);
    EXPECT_EQ(Kitchen().GetConversionResult(CurrencyType::CookedMeat), (Result{CurrencyType::CookedMeat, 6}));

    services->now = start + 90;
    // Seconds runs frames but leaves services->now alone, so the progress is exactly 90 / 180 and
    // frame time has no part in it.
    Seconds(1);
    EXPECT_FLOAT_EQ(Kitchen().GetProgress(CurrencyType::CookedMeat), 0.5f);
    // One second short of the end, the conversion is unfinished and a claim is refused without
    // paying.
    services->now = start + 179;
    Seconds(1);
    EXPECT_FALSE(Kitchen().HasConversionFinished(CurrencyType::CookedMeat));
    EXPECT_FALSE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 0);
    // The end second itself counts as finished, and one frame is enough for the converter to
    // notice it.
    services->now = start + 180;
    Frames(1, 0.1);
    EXPECT_EQ(Kitchen().CurrentState(), State::Complete);
    // Further frames in the finished state must not announce the finish a second time.
    Seconds(2);
    EXPECT_EQ(news, (std::vector<std::string>{"started " + kCooked + "x6", "finished " + kCooked + "x6"}));

    ASSERT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 6);
    // The claim clears the record: the multiplier falls back from 3 to its resting value of 1 and
    // the start stamp is gone.
    EXPECT_EQ(Kitchen().GetConversionMultiplier(CurrencyType::CookedMeat), 1);
    EXPECT_FALSE(Kitchen().IsConversionStarted(CurrencyType::CookedMeat));
    EXPECT_EQ(Kitchen().CurrentState(), State::Idle);
    // A second claim of the same conversion pays nothing, also after a restart.
    EXPECT_FALSE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    // The claimed state has to be saved as well, or loading would bring the finished run back and
    // pay it again.
    Restart();
    EXPECT_FALSE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 6);
    EXPECT_EQ(Wallet(CurrencyType::Meat), 5);
    // The withdrawal is named after the result and the payment after the input. The refused claims
    // add no entry.
    EXPECT_EQ(sources, (std::vector<std::string>{"converter_CookedMeat " + kMeat + " -30",
                                                 "converted_from_Meat " + kCooked + " 6"}));
}

TEST_F(ResourceConverterTest, AStartThatCannotBePaidOrWouldReplaceARunningOneTakesNothing) {
    struct Case {
        const char* name;
        CurrencyType type;
        int multiplier;
        // The Meat left when the refused start is made, after a batch already running has been
        // paid for.
        int meat;
        bool runningFirst;  // the cooking started before, with one batch
    };
    // Two batches need 20 Meat, so 19 is one short. For 1 << 30 batches the price is
    // 10,737,418,240, which wrapped to 32 bits is -2,147,483,648; a check on the wrapped price
    // would find 100 Meat enough.
    const std::vector<Case> cases = {
        {"a currency it does not make", CurrencyType::Nails, 1, 100, false},
        {"a locked conversion", CurrencyType::Coffee, 1, 100, false},
        {"no batch", CurrencyType::CookedMeat, 0, 100, false},
        {"a negative count of batches", CurrencyType::CookedMeat, -2, 100, false},
        {"a batch more than the wallet covers", CurrencyType::CookedMeat, 2, 19, false},
        {"more batches than an int pays for", CurrencyType::CookedMeat, 1 << 30, 100, false},
        {"the same conversion still running", CurrencyType::CookedMeat, 1, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *Save::Instance().GetData<ConvertersSave>() = ConvertersSave();
        // The scene is started again after the record is cleared, so the converter does not keep a
        // run from the previous case.
        Start();
        // Enough Seeds for 20 batches of Coffee, so the locked case can fail on the lock alone.
        SetWallet(CurrencyType::Seeds, 100);
        // The running case gets 10 extra Meat, which the first batch uses up, so it too reaches
        // the refused start with 100.
        SetWallet(CurrencyType::Meat, c.meat + (c.runningFirst ? 10 : 0));
        if (c.runningFirst) ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
        // Also read when nothing was started, so the later comparison covers both a stamp wrongly
        // created and a running one wrongly replaced.
        const std::int64_t stamp = Kitchen().GetConversionStartTimestamp(CurrencyType::CookedMeat);
        // Thirty seconds move the clock enough for a replaced stamp to differ, yet stay inside the
        // 60 s run, so the conversion is still under way.
        services->now += 30;
        EXPECT_FALSE(Kitchen().StartConversion(c.type, c.multiplier));
        EXPECT_EQ(Wallet(CurrencyType::Meat), c.meat);
        EXPECT_EQ(Wallet(CurrencyType::Seeds), 100);
        EXPECT_EQ(Kitchen().GetConversionStartTimestamp(CurrencyType::CookedMeat), stamp);
        // Both situations give 1: an idle conversion rests at 1, and the running one was started
        // with one batch.
        EXPECT_EQ(Kitchen().GetConversionMultiplier(CurrencyType::CookedMeat), 1);
        EXPECT_FALSE(Kitchen().IsConversionStarted(CurrencyType::Coffee));
    }
}

TEST_F(ResourceConverterTest, OfflineTimeCountsAndAConversionFinishedWhileClosedIsClaimableWithoutNews) {
    // Exactly the price of one CookedMeat batch and one Chilli batch.
    SetWallet(CurrencyType::Meat, 14);
    const std::int64_t start = services->now;
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::Chilli, 1));
    // After 40 s the 30 s Chilli is done and the 60 s CookedMeat has 20 s left, so the restart has
    // to sort one run into each list.
    services->now = start + 40;
    Restart();
    EXPECT_EQ(Kitchen().ConversionsInProgress(), (std::vector<CurrencyType>{CurrencyType::CookedMeat}));
    EXPECT_EQ(Kitchen().ClaimableConversions(), (std::vector<CurrencyType>{CurrencyType::Chilli}));
    EXPECT_EQ(Kitchen().GetSecondsRemaining(CurrencyType::CookedMeat), 20);
    // A conversion still running takes precedence over a result that waits: the converter reports
    // Progress although Chilli can be claimed.
    EXPECT_EQ(Kitchen().CurrentState(), State::Progress);
    services->now = start + 3600;
    Restart();
    EXPECT_EQ(Kitchen().CurrentState(), State::Complete);
    // Both conversions ended while the game was closed, so loading makes them claimable but raises
    // no finished event.
    EXPECT_EQ(news, (std::vector<std::string>{"started " + kCooked + "x2", "started " + kChilli + "x1"}));
    EXPECT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_TRUE(Kitchen().ClaimConversion(CurrencyType::Chilli, {}));
    EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 2);
    EXPECT_EQ(Wallet(CurrencyType::Chilli), 1);
    EXPECT_EQ(Wallet(CurrencyType::Meat), 0);
}

// Elapsed time is held between nothing and the run's length: a clock behind the start reads as
// zero progress with the full time remaining.
TEST_F(ResourceConverterTest, AClockSetBackNeverRunsAConversionBackwardsOrFinishesItEarly) {
    struct Case {
        const char* name;
        std::int64_t runFor;  // seconds before the clock changes
        std::int64_t back;    // how far back it goes from there
        float progress;
        std::int64_t remaining;
    };
    // In the third case 30 s run and 10 s are taken back, leaving 20 of 60 s done and 40 to go. In
    // the others the clock ends up before the start, so the full 60 s remain however far back it
    // went.
    const std::vector<Case> cases = {
        {"before the start by a minute", 0, 60, 0.0f, 60},
        {"before the start by a day", 0, 86400, 0.0f, 60},
        {"half-way, back by ten seconds", 30, 10, 20.0f / 60.0f, 40},
        {"half-way, back before the start", 30, 3600, 0.0f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *Save::Instance().GetData<ConvertersSave>() = ConvertersSave();
        Start();
        // The news list is shared by the cases, so it is emptied before each start to keep the
        // expected pair exact.
        news.clear();
        SetWallet(CurrencyType::Meat, 10);
        const std::int64_t start = services->now;
        ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
        services->now = start + c.runFor;
        // Frames run at the later time first, so the converter has already seen the higher clock
        // when it drops.
        Seconds(1);
        services->now -= c.back;
        // The first pass checks the converter that saw the clock change, the second a converter
        // loaded from the save afterwards; both must give the same values.
        for (int run = 0; run < 2; ++run) {
            Seconds(2);
            EXPECT_EQ(Kitchen().CurrentState(), State::Progress);
            EXPECT_FLOAT_EQ(Kitchen().GetProgress(CurrencyType::CookedMeat), c.progress);
            EXPECT_EQ(Kitchen().GetSecondsRemaining(CurrencyType::CookedMeat), c.remaining);
            EXPECT_FALSE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
            Restart();
        }
        // Once the clock is back past the end it is done, and not a second sooner.
        services->now = start + 59;
        Seconds(1);
        EXPECT_EQ(Kitchen().CurrentState(), State::Progress);
        services->now = start + 60;
        Seconds(1);
        EXPECT_EQ(Kitchen().CurrentState(), State::Complete);
        // Two restarts lie between start and finish, and still there is one of each event.
        EXPECT_EQ(news, (std::vector<std::string>{"started " + kCooked + "x2", "finished " + kCooked + "x2"}));
        EXPECT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
        EXPECT_EQ(Wallet(CurrencyType::Meat), 0);
        SetWallet(CurrencyType::CookedMeat, 0);
    }
}

TEST_F(ResourceConverterTest, TheInstantSkipFinishesAtTheNextFrameWhateverTheClockSays) {
    struct Case {
        const char* name;
        std::int64_t now;   // the clock at the start
        std::int64_t back;  // how far back it is set before the skip
    };
    const std::vector<Case> cases = {
        {"a plain skip", 1'000'000, 0},
        {"after the clock went back a day", 1'000'000, 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *Save::Instance().GetData<ConvertersSave>() = ConvertersSave();
        // The clock is set before the scene starts, since the previous case may have left it a day
        // behind.
        services->now = c.now;
        Start();
        news.clear();
        SetWallet(CurrencyType::Meat, 30);
        ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 3));
        services->now -= c.back;
        // With the clock a day behind, the remaining time still reads 180 s. Moving the old start
        // back by 180 s would leave it 86,220 s in the future, so the skip has to take the present
        // clock into account.
        Kitchen().BoostConversionTimer(CurrencyType::CookedMeat,
                                       Kitchen().GetSecondsRemaining(CurrencyType::CookedMeat));
        // The timer has run out at once, but the state and the finished event follow only when the
        // next frame moves the run to the claimable list.
        EXPECT_TRUE(Kitchen().HasConversionFinished(CurrencyType::CookedMeat));
        EXPECT_EQ(Kitchen().CurrentState(), State::Progress);
        Frames(1, 0.1);
        EXPECT_EQ(Kitchen().CurrentState(), State::Complete);
        EXPECT_EQ(news.back(), "finished " + kCooked + "x6");
        // The skip has to be part of the saved record, or the restarted kitchen would go back to
        // the unskipped timer and refuse the claim.
        Restart();
        EXPECT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
        EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 6);
        SetWallet(CurrencyType::CookedMeat, 0);
    }
    // Near 1970 a skip cannot move the start before the epoch, where it would read as never started: the run and
    // its paid input are kept and finish with the clock.
    services->now = 5;
    SetWallet(CurrencyType::Meat, 10);
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
    // The largest possible boost also probes for overflow: subtracting it plainly from a start of
    // 5 would give a hugely negative stamp.
    Kitchen().BoostConversionTimer(CurrencyType::CookedMeat, INT64_MAX);
    EXPECT_TRUE(Kitchen().IsConversionStarted(CurrencyType::CookedMeat));
    // Unskipped, the run would end at 5 + 60 = 65. Being claimable at 61 shows that the start
    // moved back to 1 at the latest. No frame runs first, so the claim judges the clock itself and
    // does not wait for the state change.
    services->now = 61;
    EXPECT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 2);
}

// Two conversions found done in one frame are moved in reverse order of the running list, each with its news and
// a state refresh.
TEST_F(ResourceConverterTest, ConversionsFinishingInOneFrameAreHandledLastStartedFirst) {
    std::vector<State> states;
    // This event belongs to the one kitchen object, so the subscription is good for this scene and
    // would hear nothing from a restarted one.
    engine::Subscription onState = Kitchen().ConversionStateChanged.Subscribe([&](State s) { states.push_back(s); });
    SetWallet(CurrencyType::Meat, 14);
    const std::int64_t start = services->now;
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::Chilli, 1));
    // Far past both ends (30 s and 60 s), so a single frame finds the two runs finished together.
    services->now = start + 600;
    Frames(1, 0.1);
    // CookedMeat was started first and so finishes last. Walking the list backwards allows entries
    // to be removed on the way without skipping one.
    EXPECT_EQ(news, (std::vector<std::string>{"started " + kCooked + "x2", "started " + kChilli + "x1",
                                              "finished " + kChilli + "x1", "finished " + kCooked + "x2"}));
    EXPECT_EQ(Kitchen().ClaimableConversions(),
              (std::vector<CurrencyType>{CurrencyType::Chilli, CurrencyType::CookedMeat}));
    // The state event is raised on a change and not on each refresh: the second start keeps
    // Progress, and after Chilli finishes the CookedMeat run still counts as running, so Complete
    // comes once.
    EXPECT_EQ(states, (std::vector<State>{State::Progress, State::Complete}));
    ASSERT_TRUE(Kitchen().ClaimConversion(CurrencyType::Chilli, {}));
    // One result still waits, so the converter stays Complete; Idle follows when the last one is
    // claimed.
    EXPECT_EQ(Kitchen().CurrentState(), State::Complete);
    ASSERT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_EQ(states, (std::vector<State>{State::Progress, State::Complete, State::Idle}));
}

// A locked conversion's saved run waits in the record until a start after it unlocks.
TEST_F(ResourceConverterTest, ALockedConversionsSavedRunIsLeftAloneUntilALaterStartAfterItUnlocks) {
    // A reference into the live save record, filled in before Start so the new kitchen finds this
    // run while loading.
    ConversionState& coffee = Save::Instance()
                                  .GetData<ConvertersSave>()
                                  ->GetConverterSave(ConverterType::FoodConverter)
                                  .GetConversionSateSave(CurrencyType::Coffee);
    coffee.timestamp = services->now - 10;
    coffee.multiplier = 2;
    Start();
    // Break power is still below 2, so the saved run appears neither as running nor in the
    // converter's state.
    EXPECT_EQ(Kitchen().CurrentState(), State::Idle);
    EXPECT_TRUE(Kitchen().ConversionsInProgress().empty());
    SetBreakPower(2);
    // The scene is started again after the unlock because saved runs are picked up as a converter
    // starts.
    Start();
    EXPECT_EQ(Kitchen().ConversionsInProgress(), (std::vector<CurrencyType>{CurrencyType::Coffee}));
    // Two batches last 2 x 45 = 90 s, of which 10 have passed. The time spent locked counts like
    // any other.
    EXPECT_EQ(Kitchen().GetSecondsRemaining(CurrencyType::Coffee), 80);
    SetBreakPower(0);
}

TEST_F(ResourceConverterTest, TheRemoteMultiplierScalesDurationsRoundingHalfToEven) {
    ASSERT_TRUE(Remote::FillFrom(R"({"converterTimerMultiplier": 0.5})"));
    // 45 x 0.5 is 22.5, which goes to the even 22; rounding halves up would give 23. Chilli comes
    // out at an even 15.
    EXPECT_EQ(Kitchen().GetConversionData(CurrencyType::Coffee)->Duration(), 22);
    EXPECT_EQ(Kitchen().GetConversionData(CurrencyType::Chilli)->Duration(), 15);
    // Asking about a currency the kitchen does not make is allowed and yields zero or an empty
    // result.
    EXPECT_EQ(Kitchen().GetConversionDuration(CurrencyType::Nails), 0);
    EXPECT_FALSE(Kitchen().GetConversionResult(CurrencyType::Nails).has_value());
    // Coffee is still locked here, so this answers whether the conversion is offered and not
    // whether it can start now. Meat is only an input, so it is refused.
    EXPECT_TRUE(Kitchen().CanConvertToResource(CurrencyType::Coffee));
    EXPECT_FALSE(Kitchen().CanConvertToResource(CurrencyType::Meat));

    // A multiplier of 0 makes every conversion instant: done at once, its progress full rather than 0 / 0.
    ASSERT_TRUE(Remote::FillFrom(R"({"converterTimerMultiplier": 0})"));
    SetWallet(CurrencyType::Meat, 10);
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
    // No frame has run and the clock has not moved, so a zero duration must count as finished from
    // the start.
    EXPECT_TRUE(Kitchen().HasConversionFinished(CurrencyType::CookedMeat));
    EXPECT_FLOAT_EQ(Kitchen().GetProgress(CurrencyType::CookedMeat), 1.0f);
    // Chilli also lasts 0 s now but was not started, so its progress stays empty: the full value
    // depends on a run existing.
    EXPECT_FLOAT_EQ(Kitchen().GetProgress(CurrencyType::Chilli), 0.0f);
    EXPECT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 2);
}

// The reminders scheduled as the game goes to the background read every converter's conversions.
TEST_F(ResourceConverterTest, TheRemindersReadEveryConversionWithItsTimeLeft) {
    SetWallet(CurrencyType::Meat, 10);
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
    // 45 of the 60 s have passed, which leaves the 15 s expected below.
    services->now += 45;
    const std::vector<VexaNotifications::Converter> converters = ResourceConverter::NotificationsSource();
    ASSERT_EQ(converters.size(), 1u);
    EXPECT_TRUE(converters[0].activeInScene);
    // Idle and locked conversions are listed as well, in their authored order, so the caller has
    // to filter them by their flags.
    ASSERT_EQ(converters[0].conversions.size(), 3u);
    const VexaNotifications::Conversion& cooking = converters[0].conversions[0];
    EXPECT_TRUE(cooking.started);
    EXPECT_FALSE(cooking.finished);
    EXPECT_FALSE(cooking.locked);
    EXPECT_EQ(cooking.secondsRemaining, 15);
    EXPECT_EQ(cooking.resultDisplayName, "CookedMeat");
    EXPECT_FALSE(converters[0].conversions[1].started);
    EXPECT_TRUE(converters[0].conversions[2].locked);
}

// The kitchen with its pointer (3) and its working look: particles, an animator and a scale animation (4).
constexpr const char* kDecoratedScene = R"({"objects": [
    {"id": 1, "name": "World", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 2, "name": "Kitchen", "components": [{"type": "ResourceConverter", "fields": {"_type": "FoodConverter",
        "_converterData": {"asset": "assets/kitchen.json"}}},
        {"type": "ConverterPointer", "fields": {"_resourceConverter": {"object": 2, "component": "ResourceConverter"},
            "_converterPointer": {"object": 3}}},
        {"type": "ToggleConverterEffects", "fields": {"_resourceConverter": {"object": 2, "component":
            "ResourceConverter"}, "_particleEffects": [{"object": 4, "component": "ParticleSystem"}],
            "_animators": [{"object": 4, "component": "Animator"}],
            "_scaleEffects": [{"object": 4, "component": "FromToScale"}]}}]},
    {"id": 3, "name": "Pointer", "parent": 2},
    {"id": 4, "name": "Smoke", "parent": 2, "components": [{"type": "ParticleSystem", "fields": {"main":
        {"playOnAwake": false}}}, {"type": "Animator", "fields": {"parameters": [{"name": "IsActive", "type":
        "Bool"}]}}, {"type": "FromToScale", "enabled": false}]}
]})";

// The pointer leads to results that wait while nothing runs, outside hunts; the working look shows while one runs.
TEST_F(ResourceConverterTest, ThePointerAndTheWorkingLookFollowTheConvertersState) {
    // Replaces the plain kitchen that SetUp started, so Kitchen() now returns the decorated one.
    StartRun(kDecoratedScene);
    Frames(1, 0.1);
    engine::SceneObject& kitchen = Kitchen().sceneObject();
    // Children are taken by position: the pointer is listed before the smoke in the scene and must
    // stay that way.
    engine::SceneObject& pointer = kitchen.transform().children().at(0)->sceneObject();
    engine::SceneObject& smoke = kitchen.transform().children().at(1)->sceneObject();
    // Packs the three effects into one string in the order particles, animator, scale animation;
    // "111" is fully on, and a mix such as "101" would show which one lags.
    auto look = [&] {
        return std::to_string(smoke.GetComponent<engine::ParticleSystem>()->isEmitting()) +
               std::to_string(smoke.GetComponent<engine::Animator>()->GetBool("IsActive")) +
               std::to_string(smoke.GetComponent<FromToScale>()->enabled());
    };
    EXPECT_FALSE(pointer.activeSelf());
    EXPECT_EQ(look(), "000");
    SetWallet(CurrencyType::Meat, 14);
    const std::int64_t start = services->now;
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::Chilli, 1));
    ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 1));
    // Checked without a frame in between, so the effects have to follow the state event and not a
    // later update.
    EXPECT_EQ(look(), "111");
    services->now = start + 30;
    Frames(1, 0.1);
    // One waits, one still runs: no pointer yet.
    EXPECT_FALSE(pointer.activeSelf());
    // Now the second run is over too: the converter turns Complete, which shows the pointer and
    // stops the effects together.
    services->now = start + 60;
    Frames(1, 0.1);
    EXPECT_TRUE(pointer.activeSelf());
    EXPECT_EQ(look(), "000");
    // The flag is set before the event, because a listener that reads it during the raise must see
    // the new value.
    HuntState::huntActive = true;
    HuntState::HuntEntered.Raise();
    EXPECT_FALSE(pointer.activeSelf());
    HuntState::huntActive = false;
    HuntState::HuntExited.Raise();
    EXPECT_TRUE(pointer.activeSelf());
    // Changing the setting raises nothing by itself, so the hunt event is sent again to make the
    // pointer evaluate its conditions.
    Remote::Config().showConverterBubblePointers = 0;
    HuntState::HuntExited.Raise();
    EXPECT_FALSE(pointer.activeSelf());
    // Pointers are allowed again before the claims, so the hidden pointer at the end is explained
    // by the empty claim list and not by the setting.
    Remote::Config().showConverterBubblePointers = 1;
    ASSERT_TRUE(Kitchen().ClaimConversion(CurrencyType::Chilli, {}));
    ASSERT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    EXPECT_FALSE(pointer.activeSelf());
}

// The kitchen's cooking row alone, with its four state groups (4-7).
constexpr const char* kRowScene = R"({"objects": [
    {"id": 1, "name": "World", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 2, "name": "Kitchen", "components": [{"type": "ResourceConverter", "fields": {"_type": "FoodConverter",
        "_converterData": {"asset": "assets/kitchen.json"}}}]},
    {"id": 3, "name": "Row", "components": [{"type": "UIResourceConverterField", "fields": {
        "_stateDefault": {"object": 4}, "_stateProgress": {"object": 5}, "_stateClaim": {"object": 6},
        "_stateLocked": {"object": 7}}}]},
    {"id": 4, "name": "Default", "parent": 3}, {"id": 5, "name": "Progress", "parent": 3},
    {"id": 6, "name": "Claim", "parent": 3}, {"id": 7, "name": "Locked", "parent": 3}
]})";

// A row crafts half of the batches the wallet covers, rounded up (at least one), and follows its conversion through
// its states; a locked conversion's row stays locked.
TEST_F(ResourceConverterTest, ARowCraftsHalfTheBatchesTheWalletCoversAndFollowsItsConversion) {
    using Row = UIResourceConverterField;
    struct Case {
        int meat;
        int batches;  // what CRAFT starts; 0: nothing
    };
    // Nine Meat cover no batch; 10 cover one, and half rounded up is 1; 30 cover three, giving 2;
    // 70 cover seven, giving 4.
    for (const Case c : {Case{9, 0}, Case{10, 1}, Case{30, 2}, Case{70, 4}}) {
        SCOPED_TRACE(c.meat);
        *Save::Instance().GetData<ConvertersSave>() = ConvertersSave();
        StartRun(kRowScene);
        Frames(1, 0.1);
        Row& row = *engine::FindObjectsOfType<Row>().at(0);
        SetWallet(CurrencyType::Meat, c.meat);
        row.Init(&Kitchen(), CurrencyType::CookedMeat);
        EXPECT_EQ(row.CurrentState(), Row::State::Default);
        // Claim and skip have nothing to act on yet and must do nothing; the checks after the
        // craft would reveal a stray payment or start.
        row.OnClaim();
        row.OnInstantSkip();
        row.OnCraft();
        // An idle conversion reports a multiplier of 1, so the case that starts nothing expects 1
        // and not 0.
        EXPECT_EQ(Kitchen().GetConversionMultiplier(CurrencyType::CookedMeat), std::max(c.batches, 1));
        EXPECT_EQ(Wallet(CurrencyType::Meat), c.meat - 10 * c.batches);
        if (c.batches == 0) {
            EXPECT_EQ(row.CurrentState(), Row::State::Default);
            // The remaining steps need a running conversion, which this case does not have.
            continue;
        }
        EXPECT_EQ(row.CurrentState(), Row::State::Progress);
        // With 30 Meat at first, 10 are left after the craft, enough for another batch, so the
        // second press is refused because of the running conversion and not for lack of funds.
        row.OnCraft();
        row.OnClaim();
        EXPECT_EQ(Wallet(CurrencyType::Meat), c.meat - 10 * c.batches);
        row.OnInstantSkip();
        // The row offers the claim straight after the skip, without waiting for the frame in which
        // the converter itself changes state.
        EXPECT_EQ(row.CurrentState(), Row::State::Claim);
        row.OnClaim();
        EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 2 * c.batches);
        EXPECT_EQ(row.CurrentState(), Row::State::Default);
        // Emptied so that the next case can expect exactly its own payment of two per batch.
        SetWallet(CurrencyType::CookedMeat, 0);
    }
    // The scene of the last case is still running, so its row is bound a second time, now to the
    // locked conversion.
    Row& coffee = *engine::FindObjectsOfType<Row>().at(0);
    coffee.Init(&Kitchen(), CurrencyType::Coffee);
    EXPECT_EQ(coffee.CurrentState(), Row::State::Locked);
}

// The currency-source lookup finds the kitchen for what it cooks through the world registry.
TEST_F(ResourceConverterTest, TheCurrencySourceLookupFindsTheConverterForWhatItMakes) {
    // Comparing transforms by address proves that this very converter was found. The scene needs
    // its WorldObjectRegistry for the lookup.
    EXPECT_EQ(CurrencySourceFinder::GetClosestCurrencySourceTransform(*WorldObjectRegistry::Instance(),
                                                                      CurrencyType::CookedMeat, {}),
              &Kitchen().transform());
}

// What a start or a claim changed and the wallet reach the disk in the same flush, whoever flushes: a flush from a
// listener of any event the command raises, then a crash, leaves both or neither.
TEST_F(ResourceConverterTest, TheWalletAndTheConversionAreStoredTogether) {
    struct Case {
        std::string command;
        // "none" means nobody flushes during the command, so the crash has to bring back the
        // situation before it.
        std::string flushOn;  // the event whose first raise flushes the preferences
    };
    // There is no claim with a flush on "started", because claiming does not raise that event.
    const std::vector<Case> cases = {
        {"start", "wallet"}, {"start", "started"}, {"start", "state"}, {"start", "none"},
        {"claim", "wallet"}, {"claim", "state"},   {"claim", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + ", flush on " + c.flushOn);
        *Save::Instance().GetData<ConvertersSave>() = ConvertersSave();
        Start();
        // Exactly two batches' worth, so a stored start leaves 0 Meat and a lost one leaves 20.
        SetWallet(CurrencyType::Meat, 20);
        SetWallet(CurrencyType::CookedMeat, 0);
        const std::int64_t start = services->now;
        // The claim cases need a finished run: two batches take 120 s, and the frame lets the
        // converter notice the end.
        if (c.command == "claim") {
            ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 2));
            services->now = start + 120;
            Frames(1, 0.1);
        }
        // Fixes the point the crash returns to if nothing is flushed during the command.
        ASSERT_TRUE(Save::Instance().ForceSaveToDisk());

        bool flushed = false;
        // Flushes at the first matching event only. A later flush in the same command would store
        // the finished state and hide a half-written one at the earlier event.
        auto flushOnce = [&] {
            if (flushed) return;
            flushed = true;
            EXPECT_TRUE(engine::Preferences::Flush());
        };
        engine::Subscription onWallet = Currencies::CurrencyModified.Subscribe([&](CurrencyType, int delta) {
            // Events with a zero delta are skipped, so the flush falls on an actual payment or
            // payout.
            if (c.flushOn == "wallet" && delta != 0) flushOnce();
        });
        engine::Subscription onState = Kitchen().ConversionStateChanged.Subscribe([&](State) {
            if (c.flushOn == "state") flushOnce();
        });
        engine::Subscription onStarted =
            ResourceConverter::ConversionStarted.Subscribe([&](ResourceConverter*, Result) {
                if (c.flushOn == "started") flushOnce();
            });
        if (c.command == "start") ASSERT_TRUE(Kitchen().StartConversion(CurrencyType::CookedMeat, 2));
        if (c.command == "claim") ASSERT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
        // Whatever reads the stored texts now (a cloud copy) sees the two agree, flushed or not.
        const bool startStored = StoredConverters().find("\"timestamp\":" + std::to_string(start)) != std::string::npos;
        // The search is for this run's own start stamp: a start must have written it and a claim
        // must have removed it, in the stored text and not just in memory.
        EXPECT_EQ(startStored, c.command == "start") << StoredConverters();
        // The listeners refer to locals of this case, and one hangs on a kitchen about to be
        // replaced, so they go before the restart raises events of its own.
        onWallet.Reset();
        onState.Reset();
        onStarted.Reset();

        CrashAndRestart();
        // The flush is the one thing that decides the outcome: wallet and conversion must both
        // follow it, whichever event it came from.
        const bool kept = flushed;
        if (c.command == "start") {
            // A kept start goes with 0 Meat and a lost one with 20. A running conversion with 20
            // Meat would be free cooking, and none with 0 Meat would be a lost payment.
            EXPECT_EQ(Kitchen().IsConversionStarted(CurrencyType::CookedMeat), kept);
            EXPECT_EQ(Wallet(CurrencyType::Meat), kept ? 0 : 20);
        } else {
            // The reverse of the start: a kept claim leaves no run and 4 CookedMeat, a lost one
            // leaves the finished run and none.
            EXPECT_EQ(Kitchen().IsConversionStarted(CurrencyType::CookedMeat), !kept);
            EXPECT_EQ(Wallet(CurrencyType::CookedMeat), kept ? 4 : 0);
            // Claimed again after the crash: paid once in all.
            Kitchen().ClaimConversion(CurrencyType::CookedMeat, {});
            // Either way the total is 4: a kept claim refuses the second one, and a lost claim is
            // paid now for the first time.
            EXPECT_EQ(Wallet(CurrencyType::CookedMeat), 4);
        }
    }
}

}  // namespace
}  // namespace vexa::test
