#include "game/core/currencies/Currencies.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/save/CurrenciesSave.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::Currencies;
using vexa::CurrencyType;

class CurrenciesTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vexa::Save::ResetSave();
        Currencies::Init(vexa::Save::Instance().GetData<vexa::CurrenciesSave>());
        sub = Currencies::CurrencyModified.Subscribe(
            [this](CurrencyType t, int change) { events.emplace_back(t, change); });
    }
    void TearDown() override {
        sub.Reset();
        vexa::Save::ResetSave();
        EngineFixture::TearDown();
    }
    static std::string Stored() { return engine::Preferences::GetString("CURRENCIES_SAVE", "<none>"); }

    std::vector<std::pair<CurrencyType, int>> events;
    engine::Subscription sub;
};

TEST_F(CurrenciesTest, EveryChangeIsStoredAndAnnouncedWhileTheReserveOnlyMovesWhatIsShown) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int get, unreserved, reserve;
        const char* stored;
        std::vector<std::pair<CurrencyType, int>> events;
    };
    const CurrencyType meat = CurrencyType::Meat;
    std::vector<Step> steps = {
        {"gain", [&] { Currencies::ModifyCurrency(meat, 5); }, 5, 5, 0, R"({"_currencies":{"0":5}})", {{meat, 5}}},
        {"reserve", [&] { Currencies::ModifyReserve(meat, 3); }, 2, 5, 3, R"({"_currencies":{"0":5}})", {{meat, 0}}},
        {"release", [&] { Currencies::ModifyReserve(meat, -3); }, 5, 5, 0, R"({"_currencies":{"0":5}})", {{meat, 0}}},
        // Releasing more than was reserved must not make the count spendable twice.
        {"over-release",
         [&] { Currencies::ModifyReserve(meat, -4); },
         5,
         5,
         0,
         R"({"_currencies":{"0":5}})",
         {{meat, 0}}},
        {"spend", [&] { Currencies::ModifyCurrency(meat, -2); }, 3, 3, 0, R"({"_currencies":{"0":3}})", {{meat, -2}}},
        {"quiet", [&] { Currencies::ModifyCurrency(meat, 1, false); }, 4, 4, 0, R"({"_currencies":{"0":4}})", {}},
        // A reward reserved before it is added shows nothing rather than a debt.
        {"reserve first",
         [&] { Currencies::ModifyReserve(meat, 10); },
         0,
         4,
         10,
         R"({"_currencies":{"0":4}})",
         {{meat, 0}}},
        {"then add",
         [&] { Currencies::ModifyCurrency(meat, 10); },
         4,
         14,
         10,
         R"({"_currencies":{"0":14}})",
         {{meat, 10}}},
        {"set", [&] { Currencies::SetCurrency(meat, 20); }, 10, 20, 10, R"({"_currencies":{"0":20}})", {{meat, 6}}},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        events.clear();
        s.act();
        EXPECT_EQ(Currencies::Get(meat), s.get);
        EXPECT_EQ(Currencies::GetUnreserved(meat), s.unreserved);
        EXPECT_EQ(Currencies::GetReserve(meat), s.reserve);
        EXPECT_EQ(Stored(), s.stored);
        EXPECT_EQ(events, s.events);
    }
    EXPECT_EQ(engine::Preferences::flushCount(), 0);  // the wallet never flushes
}

TEST_F(CurrenciesTest, GappedValuesAreStoredByTheirNumbers) {
    Currencies::ModifyCurrency(CurrencyType::Energy, 7);
    Currencies::ModifyCurrency(CurrencyType::EggRed, 1);
    EXPECT_EQ(Stored(), R"({"_currencies":{"1000":7,"102":1}})");
    EXPECT_EQ(static_cast<int>(CurrencyType::Energy), 1000);
    EXPECT_EQ(static_cast<int>(CurrencyType::EggRed), 102);
}

TEST_F(CurrenciesTest, WithoutInitAChangeIsRefusedAndLogged) {
    Currencies::Init(nullptr);
    Currencies::ModifyCurrency(CurrencyType::Gem, 3);
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 0);
    auto logged = Logged(engine::LogType::Error);
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& m) { return m.find("Currencies used before Init") == 0; }),
              1);
}

// The wallet keeps the store's record across the store's reloads: a change after one reaches the record the store
// holds then, never the destroyed one.
TEST_F(CurrenciesTest, AStoreReloadBetweenTwoChangesReachesTheRecordTheStoreHoldsNow) {
    struct Case {
        const char* between;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Reset", [] { vexa::Save::Instance().Reset(); }},
        {"ResetSave", [] { vexa::Save::ResetSave(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        engine::Preferences::DeleteAll();
        vexa::Save::ResetSave();
        Currencies::Init(vexa::Save::Instance().GetData<vexa::CurrenciesSave>());

        Currencies::ModifyCurrency(CurrencyType::Gem, 5);
        c.act();
        Currencies::ModifyCurrency(CurrencyType::Gem, 2);

        EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 7);
        EXPECT_EQ(vexa::Save::Instance().GetData<vexa::CurrenciesSave>()->Get(CurrencyType::Gem), 7);
        EXPECT_EQ(Stored(), R"({"_currencies":{"12":7}})");
    }
}

TEST(CurrenciesSettingsTest, DefaultsAndSortingOverridesShareTheirCurrencies) {
    const auto& d = vexa::CurrenciesSettings::defaultSetting();
    EXPECT_FALSE(d.Interactable());
    EXPECT_EQ(d.Sorting(), 150);
    ASSERT_FALSE(d.ActiveCurrencies().empty());
    EXPECT_EQ(d.ActiveCurrencies().front(), 0);
    EXPECT_EQ(d.ActiveCurrencies().back(), 1000);
    auto moved = d.OverrideSorting(-500);
    EXPECT_EQ(moved->Sorting(), -500);
    EXPECT_EQ(&moved->ActiveCurrencies(), &d.ActiveCurrencies());
}

}  // namespace
