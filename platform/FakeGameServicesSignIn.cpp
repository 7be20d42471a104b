/*
 * Answers sign-in and server-access requests from preset fields, either inside the call itself or,
 * while holdAnswers is set, later through DeliverHeld. IsSupported and PlayerId just return their
 * fields and add nothing to `calls`.
 */
#include "platform/FakeGameServicesSignIn.h"

#include <utility>

namespace platform {

void FakeGameServicesSignIn::SetDebugLogging(bool enabled) {
    calls.push_back(enabled ? "debug:on" : "debug:off");
}

void FakeGameServicesSignIn::Activate() {
    calls.push_back("activate");
}

bool FakeGameServicesSignIn::IsSupported() const {
    return supported;
}

void FakeGameServicesSignIn::ManuallyAuthenticate(StatusCallback onDone) {
    calls.push_back("sign-in");
    if (holdAnswers) {
        heldStatus_.push_back(std::move(onDone));
    } else {
        onDone(status);
    }
}

void FakeGameServicesSignIn::RequestServerSideAccess(bool forceRefreshToken, CodeCallback onDone) {
    calls.push_back(forceRefreshToken ? "server-access:force" : "server-access");
    if (holdAnswers) {
        heldCode_.push_back(std::move(onDone));
    } else {
        onDone(code);
    }
}

std::string FakeGameServicesSignIn::PlayerId() const {
    return playerId;
}

int FakeGameServicesSignIn::DeliverHeld() {
    // Both queues are emptied before any callback runs, so a request held during delivery waits
    // for the next DeliverHeld. Sign-in callbacks run before code callbacks, each kind in the
    // order asked; one sign-in and two code requests return 3.
    auto statuses = std::exchange(heldStatus_, {});
    auto codes = std::exchange(heldCode_, {});
    for (auto& callback : statuses)
        callback(status);
    for (auto& callback : codes)
        callback(code);
    return static_cast<int>(statuses.size() + codes.size());
}

}  // namespace platform
