/*
 * Checks which local notifications the game leaves behind when it loses focus. A test sets energy,
 * buildings and converters, then raises a focus change or calls SetupNotifications(), and compares
 * what a recording platform object received. Building and converter state is pulled through
 * callbacks, while the energy reminder is worked out from the generator's stamp. Title and text
 * come from a table of kinds, and a kind without an entry gives no reminder. Rebuilding drops the
 * earlier set, so repeated focus losses do not add up.
 */
#include "game/core/energy/VexaNotifications.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/services/The.h"
#include "platform/DeviceClock.h"
#include "platform/LocalNotifications.h"
#include "platform/RecordingLocalNotifications.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePublisher.h"

namespace {

using vexa::Currencies;
using vexa::CurrencyType;
using vexa::EnergyGenerator;
using vexa::VexaNotifications;
using Type = VexaNotifications::Type;

constexpr std::int64_t Base = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

struct Expected {
    std::string title;
    std::string text;
    std::string fireTime;
    bool operator==(const Expected&) const = default;
};

// The test library prints values through this when a comparison fails; it has to stay in the
// namespace of Expected to be found.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{" << e.title << " | " << e.text << " | " << e.fireTime << "}";
}

VexaNotifications::BuildingAction Running(Type kind, std::int64_t seconds) {
    return {kind, true, seconds};
}

VexaNotifications::Conversion Converting(const char* result, std::int64_t seconds) {
    VexaNotifications::Conversion c;
    c.started = true;
    c.resultDisplayName = result;
    c.secondsRemaining = seconds;
    return c;
}

class VexaNotificationsTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wallClock_->Set(Base);
        // An offset of 0 makes the expected fire times the same in whatever time zone the tests
        // run.
        platform::DeviceClock::SetFixedUtcOffset(0);
        platform::LocalNotifications::Set(notifications);
        publisher->localNotificationsEnabled = true;
        vexa::The::SetPublisher(publisher);
        vexa::Save::ResetSave();
        Currencies::Init(vexa::Save::Instance().GetData<vexa::CurrenciesSave>());
        // Full energy has no reminder, so a test sees one for energy after it lowers the value
        // itself.
        SetEnergy(30, 0);

        data->notifications = {
            {Type::BuildingConstruction, {"{0} is ready!", "Come and see it"}},
            {Type::EvolutionUpgrade, {"Evolution {0}", "You grew stronger"}},
            {Type::MinionUpgrade, {"Minions trained", "Your squad is stronger"}},
            {Type::EnergyGeneration, {"Energy full", "Time to hunt!"}},
            {Type::Conversion, {"Crafting done", "Your {0} is ready"}},
        };
        reminders = engine::SceneObject::Create("Notifications")->AddComponent<VexaNotifications>();
        reminders->SetData(data.get());
    }
    void TearDown() override {
        vexa::Save::ResetSave();
        EngineFixture::TearDown();
    }

    // Energy with the next point due in `nextPointIn` seconds.
    static void SetEnergy(int energy, std::int64_t nextPointIn) {
        Currencies::SetCurrency(CurrencyType::Energy, energy);
        // The stamp is set back by the part of the interval already gone: with 1200 s and a next
        // point in 300 s it is 900 s old. It counts from Base, so call this before the clock
        // moves.
        EnergyGenerator::SetGenerationTimestamp(Base - (vexa::Remote::EnergyGenerationInterval() - nextPointIn));
    }

    std::vector<Expected> Scheduled() const {
        std::vector<Expected> out;
        for (const auto& s : notifications->scheduled) {
            // A non-fatal check, since a fatal one needs a function that returns void.
            EXPECT_EQ(s.channelId, "channel_id");
            out.push_back({s.notification.title, s.notification.text, s.notification.fireTime.ToString()});
        }
        return out;
    }

    std::shared_ptr<platform::RecordingLocalNotifications> notifications =
        std::make_shared<platform::RecordingLocalNotifications>();
    std::shared_ptr<vexa::test::FakePublisher> publisher = std::make_shared<vexa::test::FakePublisher>();
    // Owned here so that a test can destroy the texts while the component is still alive.
    std::unique_ptr<vexa::NotificationsData> data = std::make_unique<vexa::NotificationsData>();
    VexaNotifications* reminders = nullptr;
};

// Order follows the source, not the time: the conversion due at 22:43:20 comes last, after the
// energy due at 23:38:20. Besides the Invalid action, an empty slot and an action with just its
// kind set give nothing.
TEST_F(VexaNotificationsTest, LosingFocusSchedulesBuildingEnergyAndConversionRemindersInThatOrder) {
    SetEnergy(25, 300);
    VexaNotifications::SetBuildingsSource([] {
        return std::vector<VexaNotifications::Building>{
            {"Nest", {Running(Type::BuildingConstruction, 600)}},
            {"Lab",
             {std::nullopt, Running(Type::Invalid, 900), VexaNotifications::BuildingAction{Type::EvolutionUpgrade},
              Running(Type::EvolutionUpgrade, 4000), Running(Type::MinionUpgrade, 7200)}},
        };
    });
    VexaNotifications::SetConvertersSource([] {
        // These three differ from a running conversion in one flag each, and that flag alone is
        // enough to drop them. RUBBER is dropped by the false on its converter.
        VexaNotifications::Conversion locked = Converting("GLASS", 500), finished = Converting("WOOD", 500),
                                      waiting = Converting("STONE", 500);
        locked.locked = true;
        finished.finished = true;
        waiting.started = false;
        return std::vector<VexaNotifications::Converter>{
            {true, {Converting("COOKEDMEAT", 1800), locked, finished, waiting}},
            {false, {Converting("RUBBER", 2000)}},
        };
    });

    engine::Application::RaiseFocus(false);

    const std::vector<Expected> expected = {
        {"Nest is ready!", "Come and see it", "2023-11-14 22:23:20"},
        // Only the construction title takes a name; the AI power upgrade (Invalid) has no texts.
        {"Evolution {0}", "You grew stronger", "2023-11-14 23:20:00"},
        {"Minions trained", "Your squad is stronger", "2023-11-15 00:13:20"},
        // 300 s to the next point, then four more of 1200 s.
        {"Energy full", "Time to hunt!", "2023-11-14 23:38:20"},
        {"Crafting done", "Your COOKEDMEAT is ready", "2023-11-14 22:43:20"},
    };
    EXPECT_EQ(Scheduled(), expected);
    EXPECT_EQ(notifications->cancelScheduledCalls, 1);
}

TEST_F(VexaNotificationsTest, RemindersDueSoonerThanTheRemoteMinimumAreDropped) {
    struct Case {
        int minimum;
        std::int64_t seconds;
        bool scheduled;
    };
    // The limit is inclusive, so 60 s passes a minimum of 60 and 59 s does not. A minimum of 0
    // still drops a reminder with 0 s left.
    const std::vector<Case> cases = {{60, 59, false},  {60, 60, true}, {120, 100, false},
                                     {120, 120, true}, {0, 1, true},   {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " / " + std::to_string(c.seconds));
        vexa::Remote::Config().minSecondsForNotifications = c.minimum;
        VexaNotifications::SetBuildingsSource([&c] {
            return std::vector<VexaNotifications::Building>{{"Nest", {Running(Type::MinionUpgrade, c.seconds)}}};
        });
        // Each call replaces the reminders of the row before; if they piled up, the count would
        // pass 1.
        reminders->SetupNotifications();
        EXPECT_EQ(notifications->scheduled.size(), c.scheduled ? 1u : 0u);
    }
}

TEST_F(VexaNotificationsTest, TheEnergyReminderIsForTheMomentEnergyIsFull) {
    struct Case {
        const char* what;
        int energy;
        std::int64_t nextPointIn;
        bool hasTexts;
        std::vector<std::string> fireTimes;
    };
    const std::vector<Case> cases = {
        {"one point missing", 29, 90, true, {"2023-11-14 22:14:50"}},
        {"full", 30, 0, true, {}},
        {"due in less than a minute", 29, 30, true, {}},
        {"no texts for the kind", 20, 600, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry is not put back, so a row without texts has to come last.
        if (!c.hasTexts) data->notifications.erase(Type::EnergyGeneration);
        SetEnergy(c.energy, c.nextPointIn);
        reminders->SetupNotifications();
        std::vector<std::string> fireTimes;
        for (const auto& e : Scheduled())
            fireTimes.push_back(e.fireTime);
        EXPECT_EQ(fireTimes, c.fireTimes);
    }
}

// The Lab and Workshop kinds have no entry and the conversion entry is erased, yet the buildings
// listed after them must still be handled, which leaves Nest.
TEST_F(VexaNotificationsTest, AMissingTextEntrySuppressesOnlyItsKind) {
    data->notifications.erase(Type::Conversion);
    VexaNotifications::SetBuildingsSource([] {
        return std::vector<VexaNotifications::Building>{
            {"Lab", {Running(Type::Invalid, 900)}},
            {"Workshop", {Running(Type::NestUpgrade, 900)}},  // no texts either
            {"Nest", {Running(Type::BuildingConstruction, 600)}},
        };
    });
    VexaNotifications::SetConvertersSource([] {
        return std::vector<VexaNotifications::Converter>{{true, {Converting("COOKEDMEAT", 1800)}}};
    });
    reminders->SetupNotifications();
    EXPECT_EQ(Scheduled(), (std::vector<Expected>{{"Nest is ready!", "Come and see it", "2023-11-14 22:23:20"}}));
}

TEST_F(VexaNotificationsTest, RegainingFocusCancelsAndTheNextLossRebuildsFromTheCurrentState) {
    SetEnergy(29, 600);
    engine::Application::RaiseFocus(false);
    ASSERT_EQ(Scheduled().size(), 1u);

    engine::Application::RaiseFocus(true);
    EXPECT_TRUE(notifications->scheduled.empty());

    // Back in the game the player spent energy; the reminder now waits for more points.
    wallClock_->Advance(100);
    // 25 energy is left and the stamp is kept, as the spend started below the cap. The next point
    // is 500 s away and four more follow, so 500 + 4 * 1200 = 5300 s after Base + 100 gives
    // 23:43:20.
    EnergyGenerator::ModifyEnergy(-4, "entered_hunt_story");
    engine::Application::RaiseFocus(false);
    EXPECT_EQ(Scheduled(), (std::vector<Expected>{{"Energy full", "Time to hunt!", "2023-11-14 23:43:20"}}));

    // Quitting from the background rebuilds the same set rather than adding a second one.
    engine::Engine::Instance().Quit();
    EXPECT_EQ(Scheduled().size(), 1u);
}

TEST_F(VexaNotificationsTest, NothingIsScheduledWhileTheRemoteFlagTurnsNotificationsOff) {
    publisher->localNotificationsEnabled = false;
    SetEnergy(10, 600);
    VexaNotifications::SetBuildingsSource([] {
        return std::vector<VexaNotifications::Building>{{"Nest", {Running(Type::BuildingConstruction, 600)}}};
    });
    engine::Application::RaiseFocus(false);
    EXPECT_TRUE(notifications->scheduled.empty());
    // Cancelling still happens with the flag off, so reminders scheduled while it was on do not
    // stay behind.
    EXPECT_EQ(notifications->cancelScheduledCalls, 1);
}

TEST_F(VexaNotificationsTest, WithoutTextsOnlyTheCancellingIsLeft) {
    SetEnergy(10, 600);
    // The component was handed the raw pointer in SetUp(); from here on it has to see the data as
    // gone rather than read it.
    data.reset();  // the asset unloaded
    engine::Application::RaiseFocus(false);
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(notifications->cancelScheduledCalls, 1);
}

TEST_F(VexaNotificationsTest, ScenesFindTheComponentByName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("VexaNotifications");
    // Checked first, because two failed lookups would both be null and compare equal.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type, engine::TypeRegistry::Find<VexaNotifications>());
}

}  // namespace
