#include "platform/Haptics.h"

#include "engine/core/Engine.h"
#include "platform/DesktopHaptics.h"

namespace platform {
namespace {

std::shared_ptr<IHaptics>& Slot() {
    static std::shared_ptr<IHaptics> haptics;
    return haptics;
}

const bool registered = (engine::ProcessState::RegisterReset([] { Haptics::ResetForTests(); }), true);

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
