/*
 * Forwards access, replacement and reset of the haptics device to one process-wide slot.
 */
#include "platform/Haptics.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopHaptics.h"
#include "platform/ServiceSlot.h"

namespace platform {
namespace {

// Initialized at compile time, so no run-time initializer can reach it too early.
constinit ServiceSlot<IHaptics, DesktopHaptics> slot;

const engine::ProcessReset reset{[] { Haptics::ResetForTests(); }};

}  // namespace

IHaptics& Haptics::Instance() {
    return slot.Get();
}

void Haptics::Set(std::shared_ptr<IHaptics> haptics) {
    slot.Install(std::move(haptics));
}

void Haptics::ResetForTests() {
    slot.Reset();
}

}  // namespace platform
