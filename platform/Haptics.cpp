#include "platform/Haptics.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopHaptics.h"

namespace platform {
namespace {

std::shared_ptr<IHaptics>& Slot() {
    static std::shared_ptr<IHaptics> haptics;
    return haptics;
}

const engine::ProcessReset reset{[] { Haptics::ResetForTests(); }};

}  // namespace

IHaptics& Haptics::Get() {
    if (Slot() == nullptr) Slot() = std::make_shared<DesktopHaptics>();
    return *Slot();
}

void Haptics::Set(std::shared_ptr<IHaptics> haptics) {
    Slot() = std::move(haptics);
}

void Haptics::ResetForTests() {
    Slot().reset();
}

}  // namespace platform
