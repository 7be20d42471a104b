// The platform's game-services sign-in: a manual sign-in and a server-side access code the game server accepts as
// a Google credential. Callbacks run once each, possibly later than the call.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class SignInStatus { Success, InternalError, Canceled };

// The platform's own name of a status.
const char* SignInStatusName(SignInStatus status);

class IGameServicesSignIn {
public:
    using StatusCallback = std::function<void(SignInStatus)>;
    using CodeCallback = std::function<void(const std::string& code)>;

    virtual ~IGameServicesSignIn() = default;
    virtual void SetDebugLogging(bool enabled) = 0;
    // Makes this sign-in the active one.
    virtual void Activate() = 0;
    virtual bool IsSupported() const = 0;
    virtual void ManuallyAuthenticate(StatusCallback onDone) = 0;
    // The code is empty on failure.
    virtual void RequestServerSideAccess(bool forceRefreshToken, CodeCallback onDone) = 0;
    virtual std::string PlayerId() const = 0;
};

}  // namespace platform
