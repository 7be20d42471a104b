#include "platform/NativeBridge.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopNativeBridge.h"

namespace platform {
namespace {

std::shared_ptr<INativeBridge>& Slot() {
    static std::shared_ptr<INativeBridge> bridge;
    return bridge;
}

const engine::ProcessReset reset{[] { NativeBridge::ResetForTests(); }};

}  // namespace

INativeBridge& NativeBridge::Get() {
    if (Slot() == nullptr) Slot() = std::make_shared<DesktopNativeBridge>();
    return *Slot();
}

void NativeBridge::Set(std::shared_ptr<INativeBridge> bridge) {
    Slot() = std::move(bridge);
}

void NativeBridge::ResetForTests() {
    Slot().reset();
}

}  // namespace platform
