// The game's analytics as the publishing SDK receives them: batched currency movements, states and one-off events.
#include "game/core/publishing/AnalyticsEvents.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session/ISessionHandler.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteGameConfig.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/types/PlayerStat.h"
#include "game/core/utils/GameUtils.h"
#include "tests/publishing/KorvelFixture.h"

namespace vexa::test {
namespace {

using Json = AnalyticsEvents::ContextJson;

// Runs each test on an empty save, with the wallet bound to it and the SDK started. The batch and
// the log calls are static, while the timer and the flushes go through an instance. That instance
// sits in an optional so that a test can end it and make another, as a change of scene does.
class AnalyticsEventsTest : public KorvelFixture {
protected:
    void SetUp() override {
        KorvelFixture::SetUp();
        // The save is reset before the wallet takes its CurrenciesSave from it, and the SDK is up
        // before the analytics instance is made.
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        StartUp();
        analytics_.emplace();
        // The source reads the member at the time of a call, so a test moves the player by
        // assigning location_.
        AnalyticsEvents::SetLocationSource([this] { return location_; });
    }
    void TearDown() override {
        // The instance sends what is still batched when it is destroyed, so it goes before the
        // base fixture is taken down.
        analytics_.reset();
        Save::ResetSave();
        KorvelFixture::TearDown();
    }
    // The events of the game's own analytics, each with its context as sent.
    std::vector<std::pair<std::string, std::string>> Sent() const {
        // Rebuilt from the recorded calls each time, so clearing bridge_->calls makes the next
        // result start from nothing.
        std::vector<std::pair<std::string, std::string>> out;
        for (const SentEvent& e : EventsSent())
            out.emplace_back(e.name, e.record["context"].get<std::string>());
        return out;
    }

    // Takes the stat's current value, so the expected texts follow the stats and hold no fixed
    // numbers.
    static std::string Stat(PlayerStat stat) { return std::to_string(GameUtils::GetPlayerStatValue(stat)); }

    std::optional<AnalyticsEvents> analytics_;
    std::string location_ = "Base";
};

// An entry is identified by currency, direction, place and source together. In the first case the
// wallet holds 40 meat when 5 is logged and 45 when 7 is logged. The two merge into amount 12, and
// the total stays at the 40 read first.
TEST_F(AnalyticsEventsTest, MovementsMergeByCurrencyDirectionPlaceAndSourceTable) {
    struct Move {
        CurrencyType type;
        // Signed: a negative amount is a spend, which is sent as Outcome with its sign dropped.
        int amount;
        const char* source;
        const char* location;
    };
    struct Case {
        const char* name;
        std::vector<Move> moves;
        // The exact texts expected, in sending order; an empty list means that no event may go
        // out.
        std::vector<std::string> contexts;
    } cases[] = {
        {"same identity sums, total of the first",
         {{CurrencyType::Meat, 5, "gathering", "Base"}, {CurrencyType::Meat, 7, "gathering", "Base"}},
         {R"({"area":"Base","movementType":"Income","resource":"Meat","amount":12,"total":40,"source":"gathering"})"}},
        {"a spend is its own entry with a positive amount",
         {{CurrencyType::Meat, 5, "gathering", "Base"}, {CurrencyType::Meat, -3, "gathering", "Base"}},
         {R"({"area":"Base","movementType":"Income","resource":"Meat","amount":5,"total":40,"source":"gathering"})",
          R"({"area":"Base","movementType":"Outcome","resource":"Meat","amount":3,"total":45,"source":"gathering"})"}},
        {"another source or place opens an entry",
         {{CurrencyType::Wood, 1, "killed_enemy", "Base"},
          {CurrencyType::Wood, 1, "gathering", "Base"},
          {CurrencyType::Wood, 1, "gathering", "Raid"}},
         {R"({"area":"Base","movementType":"Income","resource":"Wood","amount":1,"total":0,"source":"killed_enemy"})",
          R"({"area":"Base","movementType":"Income","resource":"Wood","amount":1,"total":1,"source":"gathering"})",
          R"({"area":"Raid","movementType":"Income","resource":"Wood","amount":1,"total":2,"source":"gathering"})"}},
        {"nothing moved, nothing sent", {{CurrencyType::Meat, 0, "gathering", "Base"}}, {}},
        // A building's name goes into the source; a quote in it must not break the event.
        {"a quote in the source stays readable",
         {{CurrencyType::Stone, -2, "Hut \"B\"", "Base"}},
         {R"({"area":"Base","movementType":"Outcome","resource":"Stone","amount":2,"total":0,"source":"Hut \"B\""})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // emplace destroys the instance of the previous case before it builds the new one.
        analytics_.emplace();
        // The totals in the table count from these amounts. The spend of 2 stone reports total 0
        // because it is logged while the wallet still holds 0.
        Currencies::SetCurrency(CurrencyType::Meat, 40);
        Currencies::SetCurrency(CurrencyType::Wood, 0);
        Currencies::SetCurrency(CurrencyType::Stone, 0);
        for (const Move& m : c.moves) {
            // The place is read when a movement is logged, not when it is sent. In the third case
            // location_ ends as Raid, yet the first two entries keep Base.
            location_ = m.location;
            AnalyticsEvents::LogCurrencyModified(m.type, m.amount, m.source);
            // The wallet changes after the log; the batch keeps the count it read first.
            Currencies::ModifyCurrency(m.type, m.amount);
        }
        // Drops the calls recorded so far, so that only what the next update sends is compared.
        bridge_->calls.clear();
        // One step of a whole interval is enough to send the batch.
        analytics_->GameUpdate(20.0f);
        std::vector<std::string> contexts;
        for (const auto& [name, context] : Sent()) {
            EXPECT_EQ(name, AnalyticsEvents::ResourceMovement);
            EXPECT_TRUE(Json::IsValidJson(context)) << context;
            contexts.push_back(context);
        }
        // Comparing whole lists also checks that entries leave in the order in which they were
        // opened.
        EXPECT_EQ(contexts, c.contexts);
        EXPECT_TRUE(AnalyticsEvents::batch().empty());
    }
}

TEST_F(AnalyticsEventsTest, TheBatchGoesOutAfterAQuietIntervalOfGameTime) {
    // The steps below are written for 20 seconds, so another interval has to stop the test here.
    ASSERT_EQ(AnalyticsEvents::BatchSendInterval(), 20.0f);
    const auto movementsSent = [this] {
        int n = 0;
        for (const auto& [name, context] : Sent())
            n += name == AnalyticsEvents::ResourceMovement ? 1 : 0;
        return n;
    };
    // An empty batch lets no time count.
    analytics_->GameUpdate(100.0f);
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Meat, 1, "gathering");
    analytics_->GameUpdate(19.0f);
    // A new movement starts the countdown over. 19 + 19 = 38 seconds have passed since the first
    // one by the next check, but only 19 since this one, so nothing has gone out.
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Meat, 1, "gathering");
    analytics_->GameUpdate(19.0f);
    EXPECT_EQ(movementsSent(), 0);
    // A paused game passes no scaled time.
    for (int i = 0; i < 100; ++i)
        analytics_->GameUpdate(0.0f);
    EXPECT_EQ(movementsSent(), 0);
    // This second completes 19 + 1 = 20. The two logs share currency, direction, place and source,
    // so they leave as one event.
    analytics_->GameUpdate(1.0f);
    EXPECT_EQ(movementsSent(), 1);
    // Sending sets the countdown back to the full interval, and with the batch empty the next 100
    // seconds send nothing.
    EXPECT_EQ(AnalyticsEvents::timeLeftToSendBatched(), 20.0f);
    analytics_->GameUpdate(100.0f);
    EXPECT_EQ(movementsSent(), 1);
}

TEST_F(AnalyticsEventsTest, FocusLossSendsThePlayerStateTheResourceStateThenTheBatch) {
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Meat, 3, "gathering");
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Gem, 1, "gathering");
    // The test makes the two calls itself, in the order named by the test, and no time passes
    // between them. The two movements at the end are the meat and the gem, which do not merge.
    analytics_->SendPlayerState();
    analytics_->FlushResources();
    std::vector<std::string> names;
    for (const auto& [name, context] : Sent())
        names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"player_state", "resource_state", "resource_movement", "resource_movement"}));
    EXPECT_TRUE(AnalyticsEvents::batch().empty());
}

// A reboot (sign-in, sign-out, a cloud download) ends the game scene without a focus loss and loads a new one:
// nothing batched is lost on the way, neither by the scene that ends nor by the one that starts.
TEST_F(AnalyticsEventsTest, ARebootSendsTheBatchInsteadOfDroppingIt) {
    // Collects the source of each movement sent, since the source tells apart the movements logged
    // before and after the reboot.
    const auto movements = [this] {
        std::vector<std::string> out;
        for (const auto& [name, context] : Sent())
            if (name == AnalyticsEvents::ResourceMovement) out.push_back(nlohmann::json::parse(context)["source"]);
        return out;
    };
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Meat, 3, "gathering");
    // Ending the instance sends the batch at once, with no update and no time passed.
    analytics_.reset();
    EXPECT_EQ(movements(), std::vector<std::string>{"gathering"});
    EXPECT_TRUE(AnalyticsEvents::batch().empty());

    // Logged between the two game scenes: the next scene's instance keeps it and sends it on its timer.
    bridge_->calls.clear();
    // No instance exists at this point; the static batch takes the movement all the same.
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Wood, 2, "cloud_download");
    analytics_.emplace();
    // Building an instance must leave a waiting batch alone, and the movement then goes out after
    // one full interval.
    ASSERT_EQ(AnalyticsEvents::batch().size(), 1u);
    analytics_->GameUpdate(AnalyticsEvents::BatchSendInterval());
    EXPECT_EQ(movements(), std::vector<std::string>{"cloud_download"});
}

TEST_F(AnalyticsEventsTest, TheStatesNameEveryCurrencyAndStatInOrder) {
    Currencies::SetCurrency(CurrencyType::Meat, 7);
    AnalyticsEvents::LogResourceState();
    AnalyticsEvents::LogPlayerState();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    const nlohmann::json resources = nlohmann::json::parse(sent[0].second);
    EXPECT_EQ(resources["Meat"], "7");
    // The order has to be checked on the raw text, because the parsed object sorts its keys. rfind
    // with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(sent[0].second.rfind(R"({"Meat":"7","Mutagen":"0",)", 0), 0u) << sent[0].second;
    // The stats are sent as quoted text, and a new save already lists skin 0 as unlocked.
    EXPECT_EQ(sent[1].second, "{\"Evolution\":\"" + Stat(PlayerStat::Evolution) + "\",\"BreakPower\":\"" +
                                  Stat(PlayerStat::BreakPower) + "\",\"GearPower\":\"" + Stat(PlayerStat::GearPower) +
                                  "\",\"SquadPower\":\"" + Stat(PlayerStat::SquadPower) + "\",\"AiPower\":\"" +
                                  Stat(PlayerStat::AiPower) + "\",\"unlockedSkins\":\"0\"}");

    // These two add the ids 1 and 3 to the 0 that is there from the start, which gives "0,1,3".
    Save::Instance().GetData<SkinSave>()->SetSkinUnlocked(SkinType::Lava);
    Save::Instance().GetData<SkinSave>()->SetSkinUnlocked(SkinType::Toxic);
    bridge_->calls.clear();
    AnalyticsEvents::LogPlayerState();
    EXPECT_NE(Sent().at(0).second.find(R"("unlockedSkins":"0,1,3")"), std::string::npos) << Sent().at(0).second;
}

TEST_F(AnalyticsEventsTest, TheAreaOfADeathTable) {
    // The table needs an address for a hunt, so the type gets a variable of its own.
    const HuntType seeds = HuntType::Seeds;
    struct Case {
        LocationType location;
        // Null means that no hunt is known. At the Hunt location that gives unknown_location,
        // while Base and Raid do not need one.
        const HuntType* hunt;
        int raidIndex;
        const char* area;
    } cases[] = {
        {LocationType::Base, nullptr, 0, "main"},
        {LocationType::Hunt, &seeds, 0, "hunt_Seeds"},
        {LocationType::Hunt, nullptr, 0, "unknown_location"},
        {LocationType::Raid, nullptr, 2, "raid_2"},
        {LocationType::Unset, nullptr, 0, "unknown_location"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticsEvents::DeathArea(c.location, c.hunt, c.raidIndex), c.area);

    // The locator's names reach the same areas; the raid index is the saved one.
    Save::Instance().GetData<GameProgressSave>()->SetRaidIndex(2);
    AnalyticsEvents::LogPlayerDeath(std::string("Raid"));
    // A death with an empty location name is still sent, under unknown_location.
    AnalyticsEvents::LogPlayerDeath(std::string(""));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"death", R"({"area":"raid_2"})"}));
    EXPECT_EQ(sent[1], (std::pair<std::string, std::string>{"death", R"({"area":"unknown_location"})"}));
}

TEST_F(AnalyticsEventsTest, OneOffEventsCarryTheirContexts) {
    // Both hard currency events report this 9 as their total, since logging them does not change
    // the wallet.
    Currencies::SetCurrency(CurrencyType::Gem, 9);
    // An amount of zero sends nothing, so the six calls here give five events.
    AnalyticsEvents::LogHardCurrencyModified(0, "shop");
    AnalyticsEvents::LogHardCurrencyModified(5, "shop");
    AnalyticsEvents::LogHardCurrencyModified(-3, "skip");
    AnalyticsEvents::LogUpgradeStarted("Hut", 1, 2);
    AnalyticsEvents::LogSkinUnlocked(SkinType::Robot);
    AnalyticsEvents::LogHuntFinished(HuntType::Meat, true, {{CurrencyType::Meat, 4}, {CurrencyType::Wood, 2}}, 3);
    // The contexts differ in form. The skin is bare text, not JSON; in the hunt event the stats
    // are plain numbers, while the collected amounts are quoted.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"hard_income", R"({"amount":5,"total":9,"place":"shop"})"},
        {"hard_outcome", R"({"amount":3,"total":9,"place":"skip"})"},
        {"upgrade_started", R"({"object":"Hut","previousLevel":1,"newLevel":2})"},
        {"skin_unlock", "skin_2"},
        {"hunt_finish",
         R"({"huntType":"Meat","completed":1,"evolution":)" + Stat(PlayerStat::Evolution) +
             ",\"breakPower\":" + Stat(PlayerStat::BreakPower) + ",\"gearPower\":" + Stat(PlayerStat::GearPower) +
             ",\"squadPower\":" + Stat(PlayerStat::SquadPower) + ",\"runetechPower\":" + Stat(PlayerStat::AiPower) +
             R"(,"collectedResources":{"Meat":"4","Wood":"2"},"minionsDied":3})"},
    };
    EXPECT_EQ(Sent(), expected);
}

// A session with a fixed account and nothing else.
class AccountOnly : public ISessionHandler {
public:
    // The tasks are returned empty, as the login is expected to read nothing but the account.
    engine::Task<Response<>> Logout() override { return {}; }
    engine::Task<Response<>> RefreshAccount() override { return {}; }
    engine::Task<Response<>> RestoreSession() override { return {}; }
    engine::Task<> AttemptRestoreSession() override { return {}; }
    bool Initialized() const override { return true; }
    const ServerSessionPtr& Session() const override { return session; }
    const std::optional<ServerAccount>& Account() const override { return account; }
    engine::Event<>& OnSessionChange() override { return changed; }
    engine::Event<>& OnInitialized() override { return initialized; }

    ServerSessionPtr session;
    // Left empty it stands for a session without an account; a test fills it in place.
    std::optional<ServerAccount> account;
    engine::Event<> changed, initialized;
};

TEST_F(AnalyticsEventsTest, TheLoginNamesTheAccountsUserOnly) {
    AccountOnly noAccount;
    AccountOnly noUser;
    // An account whose user id keeps its default value, which must not be logged as a login.
    noUser.account.emplace();
    AccountOnly signedIn;
    signedIn.account.emplace().user.id = "user-42";
    // A braced list in a range loop needs a single element type, so the null and the three
    // addresses are all cast to the interface pointer. Only the last of the four sessions gives an
    // event.
    for (const ISessionHandler* session :
         {static_cast<const ISessionHandler*>(nullptr), static_cast<const ISessionHandler*>(&noAccount),
          static_cast<const ISessionHandler*>(&noUser), static_cast<const ISessionHandler*>(&signedIn)})
        analytics_->LogSessionLogin(session);
    // The context of a login is the user id itself, not a JSON object.
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"login", "user-42"}}));
}

TEST_F(AnalyticsEventsTest, ContextJsonClosesOnceTable) {
    EXPECT_EQ(Json().ToString(), "{}");
    EXPECT_EQ(Json().Add("k", "v").ToString(), R"({"k":"v"})");
    Json twice;
    twice.Add("n", 3).Add("f", 0.5f).AddJson("o", R"({"a":1})");
    EXPECT_EQ(twice.ToString(), R"({"n":3,"f":0.5,"o":{"a":1}})");
    // ToString adds the closing brace, and a repeated call must return the same text and not add a
    // second one.
    EXPECT_EQ(twice.ToString(), twice.ToString());
    // The quotes in the key and the line break in the value stay valid JSON only if both are
    // escaped.
    EXPECT_TRUE(Json::IsValidJson(Json().Add("key \"q\"", "line\nbreak").ToString()));
    // An object cut off after its colon is refused, so the validity checks above can fail.
    EXPECT_FALSE(Json::IsValidJson("{\"k\":"));
}

}  // namespace
}  // namespace vexa::test
