/*
 * Runs the platform sign-in in two steps, first the sign-in itself and then the request for a
 * server access code, and turns the platform's callbacks into awaitable tasks. Each step has its
 * own completion source, which either the callback or a time limit completes. The token and user
 * id change only after both steps have succeeded.
 */
#include "backend/auth/PlayGamesAuthProvider.h"

#include <optional>
#include <string>

#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/core/TaskCompletionSource.h"
#include "platform/GameServicesSignIn.h"

namespace vexa {

namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

Response<> Fail(std::string message) {
    auto error = BackendError::General(std::move(message));
    engine::Log::Error(error->Message());
    return Response<>(error);
}

// A platform answer that never comes must not hold the player behind a waiting screen for good.
template <class T>
void EndAfterLimit(engine::TaskCompletionSource<std::optional<T>> source) {
    // Races the platform's callback for the same source: whichever comes first sets the result,
    // and TrySetResult lets the other arrive late. An empty optional therefore means that the
    // limit won.
    engine::Delay(PlayGamesAuthProvider::kWaitLimitSeconds).ContinueWith([source](const engine::Task<>&) mutable {
        source.TrySetResult(std::nullopt);
    });
}

}  // namespace

PlayGamesAuthProvider::PlayGamesAuthProvider() {
    auto& signIn = platform::GameServicesSignIn::Instance();
    signIn.SetDebugLogging(kDevelopmentBuild);
    signIn.Activate();
}

bool PlayGamesAuthProvider::Supported() const {
    return platform::GameServicesSignIn::Instance().IsSupported();
}

engine::Task<Response<>> PlayGamesAuthProvider::Authenticate() {
    auto& signIn = platform::GameServicesSignIn::Instance();

    engine::TaskCompletionSource<std::optional<platform::SignInStatus>> signedIn;
    signIn.ManuallyAuthenticate([signedIn](platform::SignInStatus status) mutable { signedIn.TrySetResult(status); });
    EndAfterLimit(signedIn);
    const std::optional<platform::SignInStatus> status = co_await signedIn.Task();
    if (!status) co_return Fail("Authentication timed out: the platform sign-in did not answer.");
    if (*status != platform::SignInStatus::Success) {
        co_return Fail(std::string("Authentication failed with status: ") + platform::SignInStatusName(*status));
    }

    engine::TaskCompletionSource<std::optional<std::string>> access;
    signIn.RequestServerSideAccess(false, [access](const std::string& code) mutable { access.TrySetResult(code); });
    EndAfterLimit(access);
    // This wait has a limit of its own, so the two steps together can take up to 120 seconds.
    std::optional<std::string> code = co_await access.Task();
    if (!code) co_return Fail("Authentication timed out: no access code came.");
    // Authenticated() tests for a non-empty token, so an empty code has to end as a failure here.
    if (code->empty()) co_return Fail("Failed to retrieve token");

    // Written after the waits, so the provider must outlive the running task.
    token_ = std::move(*code);
    userId_ = signIn.PlayerId();
    co_return Response<>();
}

}  // namespace vexa
