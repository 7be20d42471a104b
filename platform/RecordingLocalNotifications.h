// Local notifications for tests: channels, scheduled and displayed notifications kept as a phone keeps them, with
// a way to let the scheduled ones come due.
#pragma once

#include <string>
#include <vector>

#include "platform/ILocalNotifications.h"

namespace platform {

class RecordingLocalNotifications : public ILocalNotifications {
public:
    struct Sent {
        int id = 0;
        LocalNotification notification;
        std::string channelId;

        bool operator==(const Sent&) const = default;
    };

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;

    // Moves every scheduled notification whose fire time is at or before `now` to the display, as the phone does.
    void DeliverDue(const LocalDateTime& now);
    const NotificationChannel* FindChannel(const std::string& id) const;

    // In first registration order; registering an id again replaces its entry.
    std::vector<NotificationChannel> channels;
    int channelRegistrations = 0;
    std::vector<Sent> scheduled;
    std::vector<Sent> displayed;
    // Sends refused because their channel was never registered.
    std::vector<Sent> refused;
    int cancelScheduledCalls = 0;
    int cancelDisplayedCalls = 0;

private:
    int _nextId = 1;
};

}  // namespace platform
