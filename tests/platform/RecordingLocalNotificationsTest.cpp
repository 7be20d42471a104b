#include "platform/RecordingLocalNotifications.h"

#include <gtest/gtest.h>

namespace {

using platform::LocalDateTime;
using platform::LocalNotification;
using platform::NotificationChannel;
using platform::RecordingLocalNotifications;

// The offset is 0, so small stamps such as 100 and 150 can be compared directly as fire times.
LocalNotification At(const char* title, std::int64_t unix) {
    LocalNotification n;
    n.title = title;
    n.fireTime = LocalDateTime::FromUnix(unix, 0);
    return n;
}

NotificationChannel ChannelNamed(const char* id, const char* name) {
    NotificationChannel c;
    c.id = id;
    c.name = name;
    return c;
}

TEST(RecordingLocalNotificationsTest, RegisteringAChannelAgainUpdatesIt) {
    RecordingLocalNotifications n;
    n.RegisterNotificationChannel(ChannelNamed("a", "First"));
    n.RegisterNotificationChannel(ChannelNamed("b", "Other"));
    n.RegisterNotificationChannel(ChannelNamed("a", "Second"));
    ASSERT_EQ(n.channels.size(), 2u);
    // The update happens in place: channel a keeps its first position, while the counter still
    // counts all three registrations.
    EXPECT_EQ(n.channels[0].name, "Second");
    EXPECT_EQ(n.channelRegistrations, 3);
}

TEST(RecordingLocalNotificationsTest, ANotificationOnAnUnknownChannelIsRefusedAsOnThePhone) {
    RecordingLocalNotifications n;
    // -1 marks a refusal, and an accepted notification gets an id above 0.
    EXPECT_EQ(n.SendNotification(At("x", 100), "missing"), -1);
    EXPECT_TRUE(n.scheduled.empty());
    ASSERT_EQ(n.refused.size(), 1u);
    n.RegisterNotificationChannel(ChannelNamed("missing", "Now there"));
    EXPECT_GT(n.SendNotification(At("x", 100), "missing"), 0);
    EXPECT_EQ(n.scheduled.size(), 1u);
}

TEST(RecordingLocalNotificationsTest, DueNotificationsAreDisplayedAndCancellingClearsEachList) {
    RecordingLocalNotifications n;
    n.RegisterNotificationChannel(ChannelNamed("c", "C"));
    n.SendNotification(At("early", 100), "c");
    n.SendNotification(At("late", 200), "c");
    n.SendNotification(At("on time", 150), "c");
    // Delivery includes the exact time: at 150 the stamps 100 and 150 are due and 200 stays
    // scheduled.
    n.DeliverDue(LocalDateTime::FromUnix(150, 0));
    ASSERT_EQ(n.displayed.size(), 2u);
    EXPECT_EQ(n.displayed[0].notification.title, "early");
    EXPECT_EQ(n.displayed[1].notification.title, "on time");
    ASSERT_EQ(n.scheduled.size(), 1u);
    EXPECT_EQ(n.scheduled[0].notification.title, "late");

    n.CancelAllScheduledNotifications();
    EXPECT_TRUE(n.scheduled.empty());
    // Cancelling what is scheduled leaves the two displayed notifications alone; they have a
    // cancel call of their own.
    EXPECT_EQ(n.displayed.size(), 2u);
    n.CancelAllDisplayedNotifications();
    EXPECT_TRUE(n.displayed.empty());
}

}  // namespace
