/*
 * Keeps the process's attribution service in one slot behind static accessors and resets it on a
 * process reset.
 */
#include "platform/Attribution.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopAttribution.h"
#include "platform/ServiceSlot.h"

namespace platform {
namespace {

// Being constinit, it is ready before the dynamic initialisation of other files.
constinit ServiceSlot<IAttribution, DesktopAttribution> slot;

const engine::ProcessReset reset{[] { Attribution::ResetForTests(); }};

}  // namespace

IAttribution& Attribution::Instance() {
    return slot.Get();
}

void Attribution::Set(std::shared_ptr<IAttribution> attribution) {
    slot.Install(std::move(attribution));
}

void Attribution::ResetForTests() {
    slot.Reset();
}

}  // namespace platform
