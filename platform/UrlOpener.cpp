/*
 * Gives the process a single opener, created when Instance is first called and replaced through
 * Set.
 */
#include "platform/UrlOpener.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/ServiceSlot.h"

namespace platform {
namespace {

constinit ServiceSlot<IUrlOpener, DesktopUrlOpener> slot;

const engine::ProcessReset reset{[] { UrlOpener::ResetForTests(); }};

}  // namespace

IUrlOpener& UrlOpener::Instance() {
    return slot.Get();
}

// The next Instance call returns the new opener; references taken earlier do not follow.
void UrlOpener::Set(std::shared_ptr<IUrlOpener> opener) {
    slot.Install(std::move(opener));
}

void UrlOpener::ResetForTests() {
    slot.Reset();
}

}  // namespace platform
