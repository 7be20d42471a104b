/*
 * Schedules local reminders and clears them as the application moves between foreground and
 * background. Losing focus or quitting goes through the virtual SetupNotifications, whose base
 * version only cancels; a subclass then calls CreateNotification for each reminder it wants.
 * Because every such pass starts with a cancel, repeated focus losses do not pile up duplicates.
 */
#include "framework/device/NotificationManager.h"

#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/CoreServices.h"
#include "framework/core/IPublisher.h"
#include "platform/DeviceClock.h"
#include "platform/LocalNotificationTypes.h"
#include "platform/LocalNotifications.h"

namespace vexa {

// A constant source is installed from the start, so CreateNotification can call it without testing
// for an empty function.
NotificationManager::NotificationManager()
    : _minSecondsForNotifications([] { return DefaultMinSecondsForNotifications; }) {}

void NotificationManager::SetupNotifications() {
    RemoveAllNotifications();
}

void NotificationManager::RemoveAllNotifications() {
    auto& notifications = platform::LocalNotifications::Instance();
    notifications.CancelAllScheduledNotifications();
    notifications.CancelAllDisplayedNotifications();
}

void NotificationManager::CreateNotification(const std::string& title, const std::string& body, std::int64_t seconds) {
    const IPublisher* publisher = CoreServices::Publisher();
    const bool allowed = publisher != nullptr && publisher->IsLocalNotificationEnabled();
    // The lead time is inclusive: with the default of 60, a reminder due in 59 seconds is dropped
    // and one due in 60 is scheduled.
    if (seconds <= 0 || !allowed || seconds < _minSecondsForNotifications()) return;

    auto& notifications = platform::LocalNotifications::Instance();
    // The reminder is sent by channel id, so the channel is registered before it; doing this on
    // each call spares subclasses a separate set-up step.
    notifications.RegisterNotificationChannel(Channel());

    platform::LocalNotification notification;
    notification.title = title;
    notification.text = body;
    notification.smallIcon = SmallIcon;
    notification.largeIcon = LargeIcon;
    // The saturating sum keeps a huge delay at the limit of the integer instead of wrapping round
    // to a time in the past.
    notification.fireTime = platform::DeviceClock::ToLocal(engine::Saturating::Add(engine::Time::UnixNow(), seconds));
    notifications.SendNotification(notification, channel_id);
}

void NotificationManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        RemoveAllNotifications();
    } else {
        SetupNotifications();
    }
}

void NotificationManager::OnApplicationQuit() {
    SetupNotifications();
}

platform::NotificationChannel NotificationManager::Channel() {
    platform::NotificationChannel channel;
    channel.id = channel_id;
    channel.name = "Default";
    channel.description = "Generic notifications";
    channel.importance = platform::Importance::Default;
    return channel;
}

void NotificationManager::SetMinSecondsForNotificationsSource(std::function<int()> source) {
    // An empty source is ignored and the previous one stays, since calling an empty std::function
    // throws.
    if (source) _minSecondsForNotifications = std::move(source);
}

void NotificationManager::Reflect(engine::TypeBuilder<NotificationManager>&) {}

namespace {
const engine::TypeRegistrar<NotificationManager> registrar("NotificationManager");
}

}  // namespace vexa
