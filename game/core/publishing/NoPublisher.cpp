/*
 * Answers locally what the SDK would: the version comes from the engine's application, and
 * withdrawing consent is reported as a failure.
 */
#include "game/core/publishing/NoPublisher.h"

#include "engine/app/Application.h"

namespace vexa {

std::string NoPublisher::AppVersion() const {
    return engine::Application::version();
}

// The callback runs before this returns.
void NoPublisher::ShowRewarded(const std::string&, std::function<void(bool)> callback) {
    if (callback) callback(true);
}

engine::Result<void> NoPublisher::WithdrawConsent() {
    return engine::Fail("WithdrawConsent is not implemented without the publishing layer");
}

}  // namespace vexa
