// The process's one local notification service: the desktop stand-in unless a test installs another.
#pragma once

#include <memory>

#include "platform/ILocalNotifications.h"

namespace platform {

class LocalNotifications {
public:
    static ILocalNotifications& Instance();
    // Null puts the desktop stand-in back.
    static void Set(std::shared_ptr<ILocalNotifications> notifications);
    static void ResetForTests();
};

}  // namespace platform
