/*
 * Forwards access, replacement and reset of the sign-in service to one process-wide slot, and
 * turns sign-in statuses into names.
 */
#include "platform/GameServicesSignIn.h"

#include "engine/core/ProcessState.h"
#include "platform/DesktopGameServicesSignIn.h"
#include "platform/ServiceSlot.h"

namespace platform {
namespace {

// Initialized at compile time, so it is ready before any run-time initializer in another file can
// use it.
constinit ServiceSlot<IGameServicesSignIn, DesktopGameServicesSignIn> slot;

const engine::ProcessReset reset{[] { GameServicesSignIn::ResetForTests(); }};

}  // namespace

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    // Reached only by a value outside the listed statuses.
    return "Unknown";
}

IGameServicesSignIn& GameServicesSignIn::Instance() {
    return slot.Get();
}

void GameServicesSignIn::Set(std::shared_ptr<IGameServicesSignIn> signIn) {
    slot.Install(std::move(signIn));
}

void GameServicesSignIn::ResetForTests() {
    slot.Reset();
}

}  // namespace platform
