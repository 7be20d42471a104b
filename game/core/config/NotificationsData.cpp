/*
 * Looks up a reminder's texts by kind in a reflected map. The result is a pointer, so a kind
 * without an entry (null) can be told from one whose title and body are empty.
 */
#include "game/core/config/NotificationsData.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

const NotificationsData::Notification* NotificationsData::GetNotificationData(VexaNotificationsType type) const {
    // The caller has to check for null before reading the title or body.
    return ConfigLookup::FindStored(notifications, type);
}

void NotificationsData::Notification::Reflect(engine::TypeBuilder<Notification>& t) {
    t.Field("title", &Notification::title).Field("body", &Notification::body);
}

void NotificationsData::Reflect(engine::TypeBuilder<NotificationsData>& t) {
    t.Field("notifications", &NotificationsData::notifications);
}

namespace {
const engine::TypeRegistrar<NotificationsData::Notification> notificationRegistrar("NotificationsData.Notification");
const engine::TypeRegistrar<NotificationsData> registrar("NotificationsData");
}  // namespace

}  // namespace vexa
