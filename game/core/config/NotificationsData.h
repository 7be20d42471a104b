// `NotificationsData`: the title and body of each kind of reminder notification.
#pragma once

#include <map>
#include <string>

#include "engine/core/DataAsset.h"
#include "game/core/types/VexaNotificationsType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class NotificationsData : public engine::DataAsset {
public:
    struct Notification {
        std::string title;
        std::string body;

        bool operator==(const Notification&) const = default;
        static void Reflect(engine::TypeBuilder<Notification>& t);
    };

    // Null for a kind without texts.
    const Notification* GetNotificationData(VexaNotificationsType type) const;

    std::map<VexaNotificationsType, Notification> notifications;

    static void Reflect(engine::TypeBuilder<NotificationsData>& t);
};

}  // namespace vexa
