/*
 * Plays the sign-in with one identity chosen at construction; the code and player id stay empty
 * until ManuallyAuthenticate has been called.
 */
#include "platform/DesktopGameServicesSignIn.h"

#include <cstdlib>
#include <utility>

#include "engine/core/MainThread.h"

namespace platform {

// A variable that is set but empty counts as unset.
DesktopGameServicesSignIn::DesktopGameServicesSignIn() {
    const char* player = std::getenv("VEXA_SIGNIN_PLAYER");
    player_ = (player != nullptr && *player != '\0') ? player : "desktop-player";
}

void DesktopGameServicesSignIn::SetDebugLogging(bool) {}

void DesktopGameServicesSignIn::Activate() {}

void DesktopGameServicesSignIn::ManuallyAuthenticate(StatusCallback onDone) {
    // Takes effect before the answer arrives, so a code requested right after this call is already
    // filled.
    signedIn_ = true;
    engine::MainThread::Post([onDone = std::move(onDone)] { onDone(SignInStatus::Success); });
}

// The code is fixed at the call, for example "desktop:desktop-player", not on delivery.
void DesktopGameServicesSignIn::RequestServerSideAccess(bool, CodeCallback onDone) {
    // The local server takes "desktop:" codes as the identity they name.
    std::string code = signedIn_ ? "desktop:" + player_ : std::string();
    engine::MainThread::Post([onDone = std::move(onDone), code = std::move(code)] { onDone(code); });
}

std::string DesktopGameServicesSignIn::PlayerId() const {
    return signedIn_ ? player_ : std::string();
}

}  // namespace platform
