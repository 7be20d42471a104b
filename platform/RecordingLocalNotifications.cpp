/*
 * Imitates the phone's notification service with plain lists that a test can read. A send lands in
 * the scheduled list if its channel is registered, otherwise in the refused one. DeliverDue moves
 * scheduled entries to the displayed list, and the cancel calls empty one list each.
 */
#include "platform/RecordingLocalNotifications.h"

#include <algorithm>

namespace platform {

void RecordingLocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    ++channelRegistrations;
    for (auto& c : channels) {
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    }
    channels.push_back(channel);
}

void RecordingLocalNotifications::CancelAllScheduledNotifications() {
    ++cancelScheduledCalls;
    scheduled.clear();
}

void RecordingLocalNotifications::CancelAllDisplayedNotifications() {
    ++cancelDisplayedCalls;
    displayed.clear();
}

int RecordingLocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    if (FindChannel(channelId) == nullptr) {
        refused.push_back({-1, notification, channelId});
        return -1;
    }
    // Refused sends use up no id, and cancelling does not restart the count.
    const int id = _nextId++;
    scheduled.push_back({id, notification, channelId});
    return id;
}

void RecordingLocalNotifications::DeliverDue(const LocalDateTime& now) {
    // Entries still waiting move to the front and due ones to the back, both in sending order; a
    // fire time equal to now counts as due.
    auto due = std::stable_partition(scheduled.begin(), scheduled.end(),
                                     [&](const Sent& s) { return now < s.notification.fireTime; });
    displayed.insert(displayed.end(), due, scheduled.end());
    scheduled.erase(due, scheduled.end());
}

// The pointer leads into the channel list, so registering a new channel may invalidate it.
const NotificationChannel* RecordingLocalNotifications::FindChannel(const std::string& id) const {
    for (const auto& c : channels) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

}  // namespace platform
