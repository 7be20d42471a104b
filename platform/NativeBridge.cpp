/*
 * Holds the bridge that NativeClass and NativeObject fetch anew for each call, so a bridge
 * installed through Set serves their very next call.
 */
#include "platform/NativeBridge.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopNativeBridge.h"
#include "platform/ServiceSlot.h"

namespace platform {
namespace {

constinit ServiceSlot<INativeBridge, DesktopNativeBridge> slot;

const engine::ProcessReset reset{[] { NativeBridge::ResetForTests(); }};

}  // namespace

// The slot keeps ownership; callers get a plain reference.
INativeBridge& NativeBridge::Instance() {
    return slot.Get();
}

void NativeBridge::Set(std::shared_ptr<INativeBridge> bridge) {
    slot.Install(std::move(bridge));
}

void NativeBridge::ResetForTests() {
    slot.Reset();
}

}  // namespace platform
