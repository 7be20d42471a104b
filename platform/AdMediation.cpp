/*
 * Routes the static accessors to one process-wide slot, which a process reset also resets.
 */
#include "platform/AdMediation.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopAdMediation.h"
#include "platform/ServiceSlot.h"

namespace platform {
namespace {

// constinit sets this up before dynamic initialisers run, so they may already call Instance().
constinit ServiceSlot<IAdMediation, DesktopAdMediation> slot;

const engine::ProcessReset reset{[] { AdMediation::ResetForTests(); }};

}  // namespace

IAdMediation& AdMediation::Instance() {
    return slot.Get();
}

void AdMediation::Set(std::shared_ptr<IAdMediation> mediation) {
    slot.Install(std::move(mediation));
}

void AdMediation::ResetForTests() {
    slot.Reset();
}

}  // namespace platform
