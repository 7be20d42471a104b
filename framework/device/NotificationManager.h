// The base component of local reminder notifications: reminders exist only while the game is in the background.
// They are cancelled when it regains focus, and asked of the subclass again whenever it loses focus or quits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}
namespace platform {
struct NotificationChannel;
}

namespace vexa {

class NotificationManager : public engine::Component {
public:
    static constexpr const char* channel_id = "channel_id";
    static constexpr const char* SmallIcon = "small_icon";
    static constexpr const char* LargeIcon = "large_icon";
    // The minimum lead time until a subclass hands in the remote value.
    static constexpr int DefaultMinSecondsForNotifications = 60;

    NotificationManager();

    // A subclass first calls this base, then schedules its reminders.
    virtual void SetupNotifications();
    // Cancels every scheduled and every displayed notification of the application.
    void RemoveAllNotifications();
    // Schedules one reminder due in `seconds`; dropped when notifications are off, or when it would be due in less
    // than the minimum lead time or not in the future.
    void CreateNotification(const std::string& title, const std::string& body, std::int64_t seconds);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // The one channel every reminder is sent on.
    static platform::NotificationChannel Channel();

    static void Reflect(engine::TypeBuilder<NotificationManager>& t);

protected:
    // The minimum lead time is remote configuration, which lives above the framework.
    void SetMinSecondsForNotificationsSource(std::function<int()> source);

private:
    std::function<int()> _minSecondsForNotifications;
};

}  // namespace vexa
