/*
 * Answers the game's publisher calls by forwarding them, so it holds no state that could go stale.
 * Readiness, version, ads and consent go to the SDK's classes, while the interstitial delay and
 * the notification switch come from Remote and follow whatever its record holds at the moment of
 * the call.
 */
#include "game/core/publishing/KorvelPublisher.h"

#include "game/core/remote/Remote.h"
#include "publishing/Korvel.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"

namespace vexa {

bool KorvelPublisher::Initialized() const {
    return KorvelManager::initialized();
}

std::string KorvelPublisher::AppVersion() const {
    return KorvelManager::appVersion();
}

float KorvelPublisher::InterstitialDelay() const {
    return Remote::InterstitialDelay();
}

bool KorvelPublisher::IsLocalNotificationEnabled() const {
    return Remote::LocalNotificationsEnabled();
}

void KorvelPublisher::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
    Korvel::ShowRewarded(placement, std::move(callback));
}

// Success means only that the dialog call returned; it does not tell whether the player changed
// the consent.
engine::Result<void> KorvelPublisher::WithdrawConsent() {
    Korvel::ShowGDPRPopup();
    return {};
}

bool KorvelPublisher::IsRewardedAvailable(const std::string& placement) const {
    return Korvel::RewardedAvailable(placement);
}

// Answers false for every placement, independently of IsRewardedAvailable, which asks the SDK.
bool KorvelPublisher::CanShowRewarded(const std::string&) const {
    return false;
}

bool KorvelPublisher::IsGdprApplicable() const {
    return KorvelRemoteConfig::gdpr();
}

bool KorvelPublisher::ShowInterstitial(const std::string& placement) const {
    return Korvel::ShowInterstitial(placement);
}

bool KorvelPublisher::ShowInterstitial(const std::string& placement,
                                       const std::function<void()>& onInterstitialCallback) const {
    return Korvel::ShowInterstitial(placement, onInterstitialCallback);
}

bool KorvelPublisher::IsInterstitialAvailable(const std::string& placement) const {
    return Korvel::InterstitialAvailable(placement);
}

bool KorvelPublisher::CanShowInterstitial(const std::string&) const {
    return false;
}

// Does nothing for either value, so callers may toggle freely.
void KorvelPublisher::ToggleBanner(bool) const {}

}  // namespace vexa
