#include "backend/cloudsave/NakamaLinkingService.h"

#include <string>
#include <utility>

#include "backend/auth/PlayGamesAuthProvider.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/HardwareData.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

namespace {

const char* const kFailedToLink = "Failed to link account: ";

// The event of a link the server refused names the status it answered; a link that never reached an answer is a
// plain catch, as the other steps report theirs.
std::string LinkRefusedEvent(const BackendError& error) {
    if (error.Kind() != BackendErrorKind::ServerResponse) return "apiResponseException: catch";
    const int code = error.StatusCode();
    const char* name = nullptr;
    switch (code) {
        case 400:
            name = "BadRequest";
            break;
        case 401:
            name = "Unauthorized";
            break;
        case 403:
            name = "Forbidden";
            break;
        case 404:
            name = "NotFound";
            break;
        case 500:
            name = "InternalServerError";
            break;
        case 502:
            name = "BadGateway";
            break;
        case 503:
            name = "ServiceUnavailable";
            break;
        case 504:
            name = "GatewayTimeout";
            break;
        default:
            break;
    }
    return "apiResponseException.StatusCode: HttpStatusCode." +
           (name != nullptr ? std::string(name) : std::to_string(code));
}

}  // namespace

NakamaLinkingService::NakamaLinkingService(IAuthService& authService, IAccountLinkingService& accountLinkingService,
                                           ISessionService& sessionService, ICloudSavePrompts& prompts,
                                           GameServerClient& client, ILogger& logger, ProviderSource authProvider,
                                           EventSink sendEvent)
    : authService_(authService),
      accountLinkingService_(accountLinkingService),
      sessionService_(sessionService),
      prompts_(prompts),
      client_(client),
      logger_(logger),
      authProvider_(std::move(authProvider)),
      sendEvent_(std::move(sendEvent)) {}

void NakamaLinkingService::Report(AccountLinkResult result) {
    // A copy: the callback may start another sign-in, which replaces the slot.
    if (const auto onResult = onResult_) onResult(result);
}

void NakamaLinkingService::Fail(std::string_view event, const std::string& context, const std::string& logLine) {
    if (!logLine.empty()) logger_.Error(logLine);
    if (sendEvent_) sendEvent_(event, context);
    prompts_.HideAllPopups();
    Report(AccountLinkResult::Failed);
}

engine::Task<> NakamaLinkingService::LinkAccountAsync(std::function<void(AccountLinkResult)> onResult) {
    onResult_ = std::move(onResult);
    IAuthProvider& provider = authProvider_();
    const Response<> signedIn = co_await provider.Authenticate();
    // A cancelled or failed platform sign-in has no code to give the server: asking it would only report a
    // server refusal in its place.
    if (signedIn.Failed()) {
        const std::string message = signedIn.Exception()->Message();
        Fail("apiResponseException: catch", "+ linkException.Message " + message, kFailedToLink + message);
        co_return;
    }
    const auto* playGames = dynamic_cast<const PlayGamesAuthProvider*>(&provider);
    const std::string token = playGames != nullptr ? playGames->Token() : std::string();

    const Response<ServerSessionPtr> owner = co_await client_.AuthenticateGoogle(token, false, nullptr);
    if (!owner.Failed()) {
        DisplayConflictPopup();
        co_return;
    }
    const BackendError& ownerError = *owner.Exception();
    if (ownerError.Kind() != BackendErrorKind::ServerResponse || ownerError.StatusCode() != 404) {
        const std::string message = ownerError.Message();
        Fail("apiResponseException: catch", "+ linkException.Message " + message, kFailedToLink + message);
        co_return;
    }

    // One try: the player waits behind the syncing pop-up, so an unreachable server ends the sign-in as failed
    // instead of retrying for as long as it stays away.
    const Response<> restored = co_await sessionService_.RestoreSession();
    if (restored.Failed()) {
        const std::string message = restored.Exception()->Message();
        Fail("apiResponseException: catch", "+ linkException.Message " + message, kFailedToLink + message);
        co_return;
    }
    const Response<> linked = co_await accountLinkingService_.LinkAsync();
    if (linked.Failed()) {
        const BackendError& error = *linked.Exception();
        if (error.Kind() == BackendErrorKind::ServerResponse && error.StatusCode() == 409) {
            DisplayConflictPopup();
            co_return;
        }
        Fail(LinkRefusedEvent(error), "Response Exception Message: " + error.Message(),
             kFailedToLink + error.Message());
        co_return;
    }
    const Response<> device = co_await client_.LinkDevice(sessionService_.Session(), HardwareData::DeviceId());
    if (device.Failed()) {
        // The identity is on the account by now: the next sign-in with it finds the account and takes this device
        // back, so the player is told the truth, that the link stands.
        const std::string message = device.Exception()->Message();
        logger_.Error("Linked, but this device could not be linked again: " + message);
        if (sendEvent_) sendEvent_("apiResponseException: catch", "+ linkException.Message " + message);
    }
    Report(AccountLinkResult::Linked);
}

void NakamaLinkingService::DisplayConflictPopup() {
    prompts_.HideAllPopups();
    prompts_.ShowSignInConflict([this] { OnSignIn(); }, [this] { OnDecline(); });
}

void NakamaLinkingService::OnDecline() {
    Report(AccountLinkResult::Failed);
}

void NakamaLinkingService::OnSignIn() {
    login_ = Login();
}

engine::Task<> NakamaLinkingService::Login() {
    if (const ServerSessionPtr old = sessionService_.Session()) {
        // A device id belongs to one account at a time: while it stays on the old one, the new one cannot take it.
        (void)co_await client_.UnlinkDevice(old, HardwareData::DeviceId());
        (void)co_await authService_.LogoutAsync(old);
    }
    const Response<ServerSessionPtr> login = co_await authService_.LoginAsync();
    if (login.Failed() || login.Payload() == nullptr) {
        const std::string type = login.Failed() ? login.Exception()->TypeName() : "Response";
        Fail("Nakama Login error exception failed: try", "Login response: " + type, "");
        co_return;
    }
    const Response<> device = co_await client_.LinkDevice(login.Payload(), HardwareData::DeviceId());
    if (device.Failed()) {
        const std::string message = device.Exception()->Message();
        Fail("Nakama Login error exception: catch", kFailedToLink + message, kFailedToLink + message);
        co_return;
    }
    // The reconciliation was with the old account's copy: the new account's copy must be compared afresh.
    engine::Preferences::SetInt(CloudSaveConstants::ConflictsResolvingFlag, 0);
    Report(AccountLinkResult::Conflicted);
}

}  // namespace vexa
