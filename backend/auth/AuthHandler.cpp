/*
 * Decides how a player gets a server session: by refreshing the stored one, by a device login or
 * by the sign-in provider. Restore is the entry that chooses between them, and LoginAsync goes to
 * the provider directly. Each successful route stores the new tokens, and the two login routes
 * also record which of them was used, so that a later Restore of an expired session repeats it.
 * Failures are logged and returned in the Response, leaving the stored tokens as they were.
 */
#include "backend/auth/AuthHandler.h"

#include <utility>

#include "backend/auth/AppVersionVars.h"
#include "backend/auth/AuthConstants.h"
#include "backend/auth/PlayGamesAuthProvider.h"
#include "backend/auth/TokenVault.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

namespace {

using engine::Preferences;

BackendErrorPtr BadVersion() {
    return BackendError::General("The app version does not read as two to four numbers.");
}

}  // namespace

AuthHandler::AuthHandler(std::string appVersion, GameServerClient& client, ILogger& logger, IAuthProvider& provider)
    : appVersion_(std::move(appVersion)), logger_(logger), client_(client), provider_(provider) {}

std::string AuthHandler::StoredAuthToken() {
    return TokenVault::Load(AuthConstants::PLAYER_PREFS_AUTH_TOKEN);
}

std::string AuthHandler::StoredRefreshToken() {
    return TokenVault::Load(AuthConstants::PLAYER_PREFS_REFRESH_TOKEN);
}

// A missing key counts as false, so without a recorded provider login an expired session goes to
// the device route.
bool AuthHandler::ProviderAuth() {
    return Preferences::HasKey(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH) &&
           Preferences::GetInt(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH) == 1;
}

void AuthHandler::SetProviderAuth(bool value) {
    Preferences::SetInt(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH, value ? 1 : 0);
    (void)Preferences::Flush();
}

// Both tokens are replaced together, because Restore rebuilds the session from the pair.
void AuthHandler::UpdateTokens(const ServerSession& session) {
    TokenVault::Store(AuthConstants::PLAYER_PREFS_AUTH_TOKEN, session.AuthToken());
    TokenVault::Store(AuthConstants::PLAYER_PREFS_REFRESH_TOKEN, session.RefreshToken());
}

// The pointer refers to the member, so it stays usable across the awaits below as long as the
// handler lives. A failed build is not remembered and is tried again on the next call; callers
// must handle null.
const SessionVars* AuthHandler::GetSessionVariables() {
    if (!sessionVariables_)
        sessionVariables_ = AppVersionVars::Build(appVersion_, engine::SystemInfo::deviceUniqueIdentifier());
    return sessionVariables_ ? &*sessionVariables_ : nullptr;
}

engine::Task<Response<ServerSessionPtr>> AuthHandler::AuthenticateDeviceAsync(std::string deviceId) {
    const SessionVars* vars = GetSessionVariables();
    // An unreadable version becomes an ordinary failed response without a request to the server,
    // so both cases share the error path below.
    Response<ServerSessionPtr> result = vars == nullptr
                                            ? Response<ServerSessionPtr>(BadVersion())
                                            : co_await client_.AuthenticateDevice(std::move(deviceId), true, vars);
    if (result.Failed()) {
        logger_.Error("[AuthHandler] Device authentication failed: " + result.Exception()->ToString());
        co_return result;
    }
    UpdateTokens(*result.Payload());
    // Recorded after success only, so a failed attempt leaves the earlier choice in place.
    SetProviderAuth(false);
    co_return result;
}

// Exchanges the provider's sign-in for a server session but stores nothing; LoginAsync does that.
// The two checks come first, so no request is sent for a user who is not signed in or without
// session variables.
engine::Task<Response<ServerSessionPtr>> AuthHandler::Login(IAuthProvider& provider,
                                                            const SessionVars* sessionVariables) {
    auto fail = [](std::string message) {
        engine::Log::Error(message);
        return Response<ServerSessionPtr>(BackendError::General(std::move(message)));
    };
    if (!provider.Authenticated()) co_return fail("Authentication failed: The user is not authenticated.");
    if (sessionVariables == nullptr) co_return fail(BadVersion()->Message());

    Response<ServerSessionPtr> result;
    // The concrete type of the provider picks the request: Play Games sends its token, and any
    // other provider falls back to the device id.
    if (auto* playGames = dynamic_cast<PlayGamesAuthProvider*>(&provider)) {
        result = co_await client_.AuthenticateGoogle(playGames->Token(), true, sessionVariables);
        // A response can succeed and still carry no session. Turning that into a failure lets
        // LoginAsync dereference the payload once Failed() is false.
        if (!result.Failed() && result.Payload() == nullptr) {
            co_return fail("Failed to authenticate with Google Play Games.");
        }
    } else {
        result =
            co_await client_.AuthenticateDevice(engine::SystemInfo::deviceUniqueIdentifier(), true, sessionVariables);
        if (!result.Failed() && result.Payload() == nullptr) co_return fail("Failed to authenticate with device ID.");
    }
    if (result.Failed()) engine::Log::Error(result.Exception()->ToString());
    co_return result;
}

engine::Task<Response<ServerSessionPtr>> AuthHandler::LoginAsync() {
    // The provider must finish signing in before Login runs, since Login tests Authenticated() and
    // may read the provider's token.
    const Response<> signedIn = co_await provider_.Authenticate();
    if (signedIn.Failed()) {
        logger_.Error("[AuthHandler] User login failed: " + signedIn.Exception()->ToString());
        co_return Response<ServerSessionPtr>(signedIn.Exception());
    }
    Response<ServerSessionPtr> result = co_await Login(provider_, GetSessionVariables());
    if (result.Failed()) {
        logger_.Error("[AuthHandler] User login failed: " + result.Exception()->ToString());
        co_return result;
    }
    UpdateTokens(*result.Payload());
    SetProviderAuth(true);
    co_return result;
}

// The stored tokens are deleted only once the server has accepted the logout; after a failure they
// remain and a later Restore can use them. The provider flag is not touched.
engine::Task<Response<>> AuthHandler::LogoutAsync(ServerSessionPtr session) {
    Response<> result = session == nullptr ? Response<>(BackendError::General("There is no session to log out."))
                                           : co_await client_.SessionLogout(std::move(session));
    if (result.Failed()) {
        logger_.Error("[AuthHandler] Logout failed: " + result.Exception()->ToString());
        co_return result;
    }
    Preferences::DeleteKey(AuthConstants::PLAYER_PREFS_AUTH_TOKEN);
    Preferences::DeleteKey(AuthConstants::PLAYER_PREFS_REFRESH_TOKEN);
    co_return result;
}

// With no tokens stored, logs in by device. An expired session is replaced by a new login, and one
// that still lasts is refreshed. A stored pair that cannot be read as a session is reported as an
// error, without a new login.
engine::Task<Response<ServerSessionPtr>> AuthHandler::Restore(std::string deviceId) {
    const std::string authToken = StoredAuthToken();
    const std::string refreshToken = StoredRefreshToken();
    if (authToken.empty() && refreshToken.empty()) co_return co_await AuthenticateDeviceAsync(std::move(deviceId));

    auto fail = [this](const BackendErrorPtr& error) {
        logger_.Error("[AuthHandler] Session restore failed: " + error->ToString());
        return Response<ServerSessionPtr>(error);
    };

    const Response<ServerSessionPtr> stored = ServerSession::FromTokens(authToken, refreshToken);
    if (stored.Failed()) co_return fail(stored.Exception());
    if (stored.Payload() == nullptr)
        co_return fail(BackendError::General("A refresh token is stored without its auth token."));

    if (stored.Payload()->IsExpired(engine::Time::wallClock())) {
        // Repeats the kind of login last recorded, so a provider user is signed in through the
        // provider again and not by device id.
        if (ProviderAuth()) co_return co_await LoginAsync();
        co_return co_await AuthenticateDeviceAsync(std::move(deviceId));
    }

    const SessionVars* vars = GetSessionVariables();
    if (vars == nullptr) co_return fail(BadVersion());
    Response<ServerSessionPtr> refreshed = co_await client_.SessionRefresh(stored.Payload(), vars);
    if (refreshed.Failed()) {
        const BackendError& error = *refreshed.Exception();
        // A 401 or 404 answer to the refresh leads to a new device login. Other errors, such as a
        // 500, are returned with the stored tokens untouched, so a later Restore can try the same
        // session again.
        if (error.Kind() == BackendErrorKind::ServerResponse &&
            (error.StatusCode() == 401 || error.StatusCode() == 404)) {
            co_return co_await AuthenticateDeviceAsync(std::move(deviceId));
        }
        co_return fail(refreshed.Exception());
    }
    // The refreshed tokens replace the old pair, while the provider flag keeps its value because
    // the kind of login has not changed.
    UpdateTokens(*refreshed.Payload());
    co_return refreshed;
}

}  // namespace vexa
