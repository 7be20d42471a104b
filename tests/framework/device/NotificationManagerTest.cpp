/*
 * Checks when local reminders are scheduled, what they carry and when they are cancelled. A small
 * subclass plays the game's part: losing focus or quitting runs its SetupNotifications, which
 * cancels through the base and then schedules afresh, while regaining focus cancels without
 * scheduling. A recorder takes the place of the phone's notification service, and the wall clock
 * with a fixed UTC offset decides the fire times. Whether a reminder gets through depends on the
 * publisher and on the minimum lead time as they stand when CreateNotification is called.
 */
#include "framework/device/NotificationManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/core/CoreServices.h"
#include "platform/DeviceClock.h"
#include "platform/LocalNotifications.h"
#include "platform/RecordingLocalNotifications.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePublisher.h"

namespace {

using platform::RecordingLocalNotifications;
using vexa::NotificationManager;

// A subclass as the game writes one: the base first, then one reminder an hour out.
class HourlyReminder : public NotificationManager {
public:
    void SetupNotifications() override {
        // The base call cancels what an earlier setup left, so setting up twice does not double
        // the reminder. It has to come first: after CreateNotification it would cancel the new
        // one.
        NotificationManager::SetupNotifications();
        ++setups;
        CreateNotification("Come back", "Your base misses you", 3600);
    }
    void UseMinimum(int seconds) {
        SetMinSecondsForNotificationsSource([seconds] { return seconds; });
    }
    // Tells a second setup apart from a schedule that merely stayed as it was.
    int setups = 0;
};

class NotificationManagerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::LocalNotifications::Set(notifications);
        vexa::CoreServices::SetPublisher(publisher);
        publisher->localNotificationsEnabled = true;
        // Two hours east of UTC, so the fire time shows it is local.
        platform::DeviceClock::SetFixedUtcOffset(2 * 3600);
        wallClock_->Set(1'700'000'000);  // 2023-11-14 22:13:20 UTC
        manager = engine::SceneObject::Create("Notifications")->AddComponent<HourlyReminder>();
    }

    std::vector<std::string> ScheduledTitles() const {
        std::vector<std::string> out;
        for (const auto& s : notifications->scheduled)
            out.push_back(s.notification.title);
        return out;
    }

    std::shared_ptr<RecordingLocalNotifications> notifications = std::make_shared<RecordingLocalNotifications>();
    std::shared_ptr<vexa::test::FakePublisher> publisher = std::make_shared<vexa::test::FakePublisher>();
    HourlyReminder* manager = nullptr;
};

TEST_F(NotificationManagerTest, AReminderIsScheduledOnlyWhenAllowedAndFarEnoughAhead) {
    struct Case {
        const char* what;
        std::int64_t seconds;
        bool publisherPresent;
        bool enabled;
        int minimum;  // 0: the default
        // Local time; empty means nothing may be scheduled.
        std::optional<std::string> fireTime;
    };
    // The clock stands at 00:13:20 local, 22:13:20 plus two hours, so 60 seconds gives 00:14:20
    // and 30 gives 00:13:50. The minimum is inclusive: 60 passes against the default and 59 does
    // not.
    const std::vector<Case> cases = {
        {"one minute", 60, true, true, 0, "2023-11-15 00:14:20"},
        {"just under the minimum", 59, true, true, 0, std::nullopt},
        {"now", 0, true, true, 0, std::nullopt},
        {"in the past", -30, true, true, 0, std::nullopt},
        {"notifications off remotely", 3600, true, false, 0, std::nullopt},
        {"no publisher yet", 3600, false, true, 0, std::nullopt},
        {"below a raised minimum", 100, true, true, 120, std::nullopt},
        {"a lowered minimum", 30, true, true, 10, "2023-11-15 00:13:50"},
    };
    for (const auto& c : cases) {
        notifications->scheduled.clear();
        publisher->localNotificationsEnabled = c.enabled;
        vexa::CoreServices::SetPublisher(c.publisherPresent ? publisher : nullptr);
        // Set again for each row, since a minimum from an earlier row would otherwise stay on the
        // shared manager.
        manager->UseMinimum(c.minimum != 0 ? c.minimum : NotificationManager::DefaultMinSecondsForNotifications);

        manager->CreateNotification("Title", "Body", c.seconds);

        if (!c.fireTime) {
            EXPECT_TRUE(notifications->scheduled.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(notifications->scheduled.size(), 1u) << c.what;
        EXPECT_EQ(notifications->scheduled[0].notification.fireTime.ToString(), *c.fireTime) << c.what;
    }
    // The recorder turned nothing down, so the empty schedules above come from the manager not
    // sending at all.
    EXPECT_TRUE(notifications->refused.empty());
}

TEST_F(NotificationManagerTest, TheReminderCarriesItsTextsAndIconsOnTheOneChannel) {
    manager->CreateNotification("Energy is full", "Time to hunt!", 60);

    ASSERT_EQ(notifications->channels.size(), 1u);
    platform::NotificationChannel channel;
    channel.id = "channel_id";
    channel.name = "Default";
    channel.description = "Generic notifications";
    channel.importance = platform::Importance::Default;
    EXPECT_EQ(notifications->channels[0], channel);
    // 3 is Android's IMPORTANCE_DEFAULT, so the enum value has to match it.
    EXPECT_EQ(static_cast<int>(notifications->channels[0].importance), 3);

    ASSERT_EQ(notifications->scheduled.size(), 1u);
    platform::LocalNotification expected;
    expected.title = "Energy is full";
    expected.text = "Time to hunt!";
    expected.smallIcon = "small_icon";
    expected.largeIcon = "large_icon";
    expected.fireTime = platform::LocalDateTime{2023, 11, 15, 0, 14, 20};
    EXPECT_EQ(notifications->scheduled[0].notification, expected);
    EXPECT_EQ(notifications->scheduled[0].channelId, "channel_id");
}

TEST_F(NotificationManagerTest, LosingFocusSchedulesAndRegainingItCancelsWhatHadNotFired) {
    engine::Application::RaiseFocus(false);
    EXPECT_EQ(manager->setups, 1);
    EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"Come back"});

    // Half an hour later the player is back: the reminder had not fired and must not fire now.
    wallClock_->Advance(1800);
    // The reminder is due after 3600 seconds and only 1800 have passed, so nothing is delivered
    // and it is still waiting when focus returns.
    notifications->DeliverDue(platform::DeviceClock::LocalNow());
    engine::Application::RaiseFocus(true);
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_TRUE(notifications->displayed.empty());
    // Regaining focus cancels without running the subclass's setup, which would have scheduled a
    // new reminder.
    EXPECT_EQ(manager->setups, 1);
}

TEST_F(NotificationManagerTest, RegainingFocusAlsoClearsRemindersOnDisplay) {
    engine::Application::RaiseFocus(false);
    // Exactly the reminder's lead time: it counts as due at its fire time, not only after it.
    wallClock_->Advance(3600);
    notifications->DeliverDue(platform::DeviceClock::LocalNow());
    ASSERT_EQ(notifications->displayed.size(), 1u);
    engine::Application::RaiseFocus(true);
    EXPECT_TRUE(notifications->displayed.empty());
}

TEST_F(NotificationManagerTest, QuittingAfterLosingFocusLeavesOneSetOfReminders) {
    engine::Application::RaiseFocus(false);
    engine::Engine::Instance().Quit();
    // Both events ran the setup, and the cancel at the start of the second one left a single
    // reminder.
    EXPECT_EQ(manager->setups, 2);
    EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"Come back"});
}

TEST_F(NotificationManagerTest, TheBaseAloneOnlyCancels) {
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<NotificationManager>();
    // Gives the cancel something to remove. The channel is registered first because Android does
    // not show a notification whose channel is unknown.
    notifications->RegisterNotificationChannel(NotificationManager::Channel());
    notifications->SendNotification({}, "channel_id");
    plain->SetupNotifications();
    EXPECT_TRUE(notifications->scheduled.empty());
    // One cancel of each kind, both from the call above: creating the managers cancels nothing by
    // itself.
    EXPECT_EQ(notifications->cancelScheduledCalls, 1);
    EXPECT_EQ(notifications->cancelDisplayedCalls, 1);
}

}  // namespace
