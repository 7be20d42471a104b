// Signs the player in with the game-services account: attaches it to this device's account when no account carries
// it yet, or, when one does, asks the player whether to switch this device to that account.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "backend/auth/IAuthProvider.h"
#include "backend/auth/IAuthService.h"
#include "backend/client/GameServerClient.h"
#include "backend/cloudsave/IAccountLinkingService.h"
#include "backend/cloudsave/ICloudSavePrompts.h"
#include "backend/cloudsave/INakamaLinkingService.h"
#include "backend/core/ILogger.h"
#include "backend/session/ISessionService.h"

namespace vexa {

class NakamaLinkingService final : public INakamaLinkingService {
public:
    // A new sign-in provider for each sign-in.
    using ProviderSource = std::function<IAuthProvider&()>;
    // The publishing SDK's custom event: name, context text.
    using EventSink = std::function<void(std::string_view name, std::string_view context)>;

    // Every service must outlive this one.
    NakamaLinkingService(IAuthService& authService, IAccountLinkingService& accountLinkingService,
                         ISessionService& sessionService, ICloudSavePrompts& prompts, GameServerClient& client,
                         ILogger& logger, ProviderSource authProvider, EventSink sendEvent);

    engine::Task<> LinkAccountAsync(std::function<void(AccountLinkResult)> onResult) override;

    // The sign-in conflict pop-up and its two answers.
    void DisplayConflictPopup();
    void OnSignIn();
    void OnDecline();
    // Leaves this device's account for the one the identity owns.
    engine::Task<> Login();

    // The switch the last OnSignIn started (invalid when none).
    const engine::Task<>& PendingLogin() const { return login_; }

private:
    void Report(AccountLinkResult result);
    void Fail(std::string_view event, const std::string& context, const std::string& logLine);

    IAuthService& authService_;
    IAccountLinkingService& accountLinkingService_;
    ISessionService& sessionService_;
    ICloudSavePrompts& prompts_;
    GameServerClient& client_;
    ILogger& logger_;
    ProviderSource authProvider_;
    EventSink sendEvent_;
    std::function<void(AccountLinkResult)> onResult_;
    engine::Task<> login_;
};

}  // namespace vexa
