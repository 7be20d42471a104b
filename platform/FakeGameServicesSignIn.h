// A scriptable sign-in for tests: each answer is set beforehand, every call is recorded by name, and answers come
// at once or, when held, only when the test delivers them (or never, for a sign-in that hangs).
#pragma once

#include <string>
#include <vector>

#include "platform/IGameServicesSignIn.h"

namespace platform {

class FakeGameServicesSignIn : public IGameServicesSignIn {
public:
    void SetDebugLogging(bool enabled) override;
    void Activate() override;
    bool IsSupported() const override;
    void ManuallyAuthenticate(StatusCallback onDone) override;
    void RequestServerSideAccess(bool forceRefreshToken, CodeCallback onDone) override;
    std::string PlayerId() const override;

    // Runs the held callbacks in call order with the answers set now; returns how many ran.
    int DeliverHeld();

    // The script.
    SignInStatus status = SignInStatus::Success;
    std::string code = "code-1";
    std::string playerId = "player-1";
    bool supported = true;
    bool holdAnswers = false;

    // "debug:on", "debug:off", "activate", "sign-in", "server-access:force" or "server-access".
    std::vector<std::string> calls;

private:
    std::vector<StatusCallback> heldStatus_;
    std::vector<CodeCallback> heldCode_;
};

}  // namespace platform
