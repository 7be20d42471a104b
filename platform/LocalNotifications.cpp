#include "platform/LocalNotifications.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopLocalNotifications.h"

namespace platform {
namespace {

std::shared_ptr<ILocalNotifications>& Slot() {
    static std::shared_ptr<ILocalNotifications> notifications;
    return notifications;
}

const engine::ProcessReset reset{[] { LocalNotifications::ResetForTests(); }};

}  // namespace

ILocalNotifications& LocalNotifications::Get() {
    if (Slot() == nullptr) Slot() = std::make_shared<DesktopLocalNotifications>();
    return *Slot();
}

void LocalNotifications::Set(std::shared_ptr<ILocalNotifications> notifications) {
    Slot() = std::move(notifications);
}

void LocalNotifications::ResetForTests() {
    Slot().reset();
}

}  // namespace platform
