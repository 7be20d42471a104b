// The sign-in on a desktop, which has no game services: it signs in one configured identity (the setting
// VEXA_SIGNIN_PLAYER, "desktop-player" by default) and answers on the next frame, as a phone would answer later.
#pragma once

#include <string>

#include "platform/IGameServicesSignIn.h"

namespace platform {

class DesktopGameServicesSignIn : public IGameServicesSignIn {
public:
    DesktopGameServicesSignIn();

    void SetDebugLogging(bool enabled) override;
    void Activate() override;
    bool IsSupported() const override { return true; }
    void ManuallyAuthenticate(StatusCallback onDone) override;
    void RequestServerSideAccess(bool forceRefreshToken, CodeCallback onDone) override;
    std::string PlayerId() const override;

private:
    std::string player_;
    bool signedIn_ = false;
};

}  // namespace platform
