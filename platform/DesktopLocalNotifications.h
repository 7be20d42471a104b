// Local notifications on a desktop, which shows none: each call is logged, so a headless run shows what a phone
// would have scheduled.
#pragma once

#include "platform/ILocalNotifications.h"

namespace platform {

class DesktopLocalNotifications : public ILocalNotifications {
public:
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;

private:
    int _nextId = 1;
};

}  // namespace platform
