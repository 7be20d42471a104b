/*
 * Turns each notification call into a debug log line and keeps no list of what was scheduled or
 * shown. The only state is the counter that numbers the notifications.
 */
#include "platform/DesktopLocalNotifications.h"

#include "engine/core/Log.h"

namespace platform {

void DesktopLocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    engine::Log::Debug("Notification channel \"" + channel.id + "\" registered (" + channel.name + ")");
}

void DesktopLocalNotifications::CancelAllScheduledNotifications() {
    engine::Log::Debug("Scheduled notifications cancelled");
}

void DesktopLocalNotifications::CancelAllDisplayedNotifications() {
    engine::Log::Debug("Displayed notifications cancelled");
}

int DesktopLocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    // The first two notifications get 1 and 2; cancelling does not restart the count.
    const int id = _nextId++;
    engine::Log::Debug("Notification " + std::to_string(id) + " on \"" + channelId + "\" at " +
                       notification.fireTime.ToString() + ": " + notification.title + " / " + notification.text);
    return id;
}

}  // namespace platform
