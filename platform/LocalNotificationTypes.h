// What the local notification service takes: a notification channel and one scheduled notification. Every property
// the game does not set stays at its zero value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalDateTime.h"

namespace platform {

// The phone's importance levels; 3 is its default.
enum class Importance : int { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility : int { Secret = -1, Private = 0, Public = 1 };
enum class NotificationStyle : int { None = 0, BigTextStyle = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::None;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalDateTime fireTime;
    std::optional<std::int64_t> repeatIntervalSeconds;
    bool shouldAutoCancel = false;
    std::string group;
    NotificationStyle style = NotificationStyle::None;

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace platform
