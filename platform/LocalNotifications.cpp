/*
 * Keeps the notification service in one slot that Instance fills on first use, Set replaces and
 * ResetForTests empties.
 */
#include "platform/LocalNotifications.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/ServiceSlot.h"

namespace platform {
namespace {

// Constant initialisation makes the slot usable from other files' static initialisers.
constinit ServiceSlot<ILocalNotifications, DesktopLocalNotifications> slot;

const engine::ProcessReset reset{[] { LocalNotifications::ResetForTests(); }};

}  // namespace

ILocalNotifications& LocalNotifications::Instance() {
    return slot.Get();
}

void LocalNotifications::Set(std::shared_ptr<ILocalNotifications> notifications) {
    slot.Install(std::move(notifications));
}

void LocalNotifications::ResetForTests() {
    slot.Reset();
}

}  // namespace platform
