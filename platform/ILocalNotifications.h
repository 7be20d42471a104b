// The phone's local notification service: one app's channels, its scheduled notifications and those on display.
#pragma once

#include <string>

#include "platform/LocalNotificationTypes.h"

namespace platform {

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Registering a channel id again updates that channel.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // The id given to the notification; -1 when it was refused (the phone refuses a channel never registered).
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace platform
