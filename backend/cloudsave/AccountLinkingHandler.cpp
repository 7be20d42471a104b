#include "backend/cloudsave/AccountLinkingHandler.h"

#include <unistd.h>

#include <climits>
#include <utility>
#include <vector>

#include "backend/auth/PlayGamesAuthProvider.h"

namespace vexa {

AccountLinkingHandler::AccountLinkingHandler(ILogger& logger, GameServerClient& client, IAuthProvider& provider,
                                             ISessionHandler& sessionHandler, std::string machineName)
    : logger_(logger),
      client_(client),
      provider_(provider),
      sessionHandler_(sessionHandler),
      machineName_(std::move(machineName)) {}

std::string AccountLinkingHandler::LocalMachineName() {
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "unknown";
    return name;
}

engine::Task<Response<>> AccountLinkingHandler::LinkAsync() {
    auto failed = [this](Response<> result) {
        logger_.Error("Failed to link account: " + result.Exception()->ToString());
        return result;
    };
    const auto& account = sessionHandler_.Account();
    if (auto* playGames = dynamic_cast<PlayGamesAuthProvider*>(&provider_)) {
        // The provider logs its own failure.
        const Response<> signedIn = co_await playGames->Authenticate();
        if (signedIn.Failed()) co_return signedIn;
        if (account && !account->user.googleId.empty()) {
            const std::string message = "The account is already linked to a Google account: " + account->user.googleId;
            logger_.Error(message);
            co_return Response<>(BackendError::General(message));
        }
        if (!account || Session() == nullptr)
            co_return failed(Response<>(BackendError::General("There is no account.")));
        const Response<> link = co_await client_.LinkGoogle(Session(), playGames->Token());
        if (link.Failed()) co_return failed(link);
        co_await UnlinkDevices();
        (void)co_await sessionHandler_.RefreshAccount();
        co_return Response<>();
    }
    if (!account || Session() == nullptr) co_return failed(Response<>(BackendError::General("There is no account.")));
    const Response<> updated = co_await client_.UpdateAccount(Session(), account->user.username, EditorMark());
    if (updated.Failed()) co_return failed(updated);
    (void)co_await sessionHandler_.RefreshAccount();
    co_return Response<>();
}

engine::Task<> AccountLinkingHandler::UnlinkDevices() {
    const auto& account = sessionHandler_.Account();
    if (!account) co_return;
    // A copy: the account may be re-read while a call waits.
    const std::vector<std::string> devices = account->deviceIds;
    for (const std::string& device : devices) {
        const Response<> unlinked = co_await client_.UnlinkDevice(Session(), device);
        if (unlinked.Failed()) {
            logger_.Error("Failed to unlink devices: " + unlinked.Exception()->Message());
            co_return;
        }
    }
}

engine::Task<Response<bool>> AccountLinkingHandler::IsAccountLinked() {
    if (dynamic_cast<PlayGamesAuthProvider*>(&provider_) != nullptr) {
        const auto& account = sessionHandler_.Account();
        co_return Response<bool>(account.has_value() && !account->user.googleId.empty());
    }
    const Response<ServerAccount> read = Session() == nullptr
                                             ? Response<ServerAccount>(BackendError::General("There is no session."))
                                             : co_await client_.GetAccount(Session());
    if (read.Failed()) {
        logger_.Error("Failed to check if account is linked: " + read.Exception()->ToString());
        co_return Response<bool>(read.Exception());
    }
    // The same mark the link writes, so an account linked this way reads as linked.
    co_return Response<bool>(read.Payload().user.displayName == EditorMark());
}

}  // namespace vexa
