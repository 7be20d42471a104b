/*
 * Gives the game a single static surface over the publishing SDK and hands each call to the part
 * that does the work: KorvelManager for most events, KorvelAds for rewarded ads, GdprPopup for
 * consent. Two things are decided here. Custom events are checked against the remote configuration
 * before they are sent, and interstitial calls are answered without reaching the ad code. Init
 * passes on the game's configuration record and the service settings that other parts read later.
 */
#include "publishing/Korvel.h"

#include <utility>

#include "publishing/GdprPopup.h"
#include "publishing/KorvelAds.h"
#include "publishing/KorvelCrossPromo.h"
#include "publishing/KorvelDebug.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelRemoteConfig.h"
#include "publishing/KorvelServerManager.h"

namespace vexa {
namespace {

// Read from the configuration at each call, so a change takes effect with the next event.
bool CustomEventsOff() {
    return KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom;
}

}  // namespace

void Korvel::Init(const std::string& gameId, IRemoteGameConfig* remoteConfig, const KorvelServiceSettings& settings) {
    KorvelManager::Init(gameId, remoteConfig, settings);
}

bool Korvel::initialized() {
    return KorvelManager::initialized();
}
const std::string& Korvel::appVersion() {
    return KorvelManager::appVersion();
}
// The same pointer type that Init takes; the facade neither creates nor deletes the record.
IRemoteGameConfig* Korvel::remoteConfig() {
    return KorvelManager::remoteConfig();
}
// The debug flag comes from the remote configuration, not from the build type.
bool Korvel::debug() {
    return KorvelRemoteConfig::debug();
}
const std::string& Korvel::NimbrelSchema() {
    return KorvelManager::NimbrelSchema();
}
const std::string& Korvel::NimbrelHost() {
    return KorvelManager::NimbrelHost();
}
const std::string& Korvel::NimbrelPort() {
    return KorvelManager::NimbrelPort();
}
const std::string& Korvel::NimbrelKey() {
    return KorvelManager::NimbrelKey();
}
const KorvelCrossPromoData* Korvel::CrossPromoData() {
    return KorvelCrossPromo::GetCrossPromoData();
}
bool Korvel::CrosspromoAvailable() {
    return KorvelCrossPromo::crossPromoAvailable();
}
const KorvelInfo& Korvel::info() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const KorvelInfo view;
    return view;
}

void Korvel::SendEvent(const std::string& eventName, const std::string& context) {
    // The event is dropped here, neither queued nor sent later when custom events are turned on
    // again.
    if (CustomEventsOff()) return;
    KorvelManager::SendEvent(eventName, context);
}

void Korvel::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    // The overload with level and stage obeys the same switch; without this check it would be a
    // way around it.
    if (CustomEventsOff()) return;
    KorvelManager::SendEvent(eventName, level, stage, context);
}

// The promo events and the level, stage, currency and progression events below go straight to the
// manager. The custom-event switch does not stop them at this point.
void Korvel::SendEventPromoShow(const std::string& promotedAppName, const std::string& placement) {
    KorvelManager::SendEventPromoShow(promotedAppName, placement);
}
void Korvel::SendEventPromoClick(const std::string& promotedAppName, const std::string& placement) {
    KorvelManager::SendEventPromoClick(promotedAppName, placement);
}
void Korvel::LevelStart(int level, const std::string& context) {
    KorvelManager::LevelStart(level, context);
}
void Korvel::LevelComplete(int level, const std::string& context) {
    KorvelManager::LevelComplete(level, context);
}
void Korvel::LevelFail(int level, const std::string& context) {
    KorvelManager::LevelFail(level, context);
}
void Korvel::StageStart(int level, int stage, const std::string& context) {
    KorvelManager::StageStart(level, stage, context);
}
void Korvel::StageComplete(int level, int stage, const std::string& context) {
    KorvelManager::StageComplete(level, stage, context);
}
void Korvel::StageFail(int level, int stage, const std::string& context) {
    KorvelManager::StageFail(level, stage, context);
}
void Korvel::SoftIncome(int amount, int total, const std::string& place) {
    KorvelManager::SoftIncome(amount, total, place);
}
void Korvel::SoftOutcome(int amount, int total, const std::string& place) {
    KorvelManager::SoftOutcome(amount, total, place);
}
void Korvel::HardIncome(int amount, int total, const std::string& place) {
    KorvelManager::HardIncome(amount, total, place);
}
void Korvel::HardOutcome(int amount, int total, const std::string& place) {
    KorvelManager::HardOutcome(amount, total, place);
}
void Korvel::ProgressionStart(const std::string& world, const std::string& stage, int seq) {
    KorvelManager::ProgressionStart(world, stage, seq);
}
void Korvel::ProgressionFailed(const std::string& world, const std::string& stage, int seq) {
    KorvelManager::ProgressionFailed(world, stage, seq);
}
void Korvel::ProgressionCompleted(const std::string& world, const std::string& stage, int seq, int duration) {
    KorvelManager::ProgressionCompleted(world, stage, seq, duration);
}

// The constant false matches InterstitialAvailable, so a game that asks first and one that shows
// directly get the same answer.
bool Korvel::ShowInterstitial(const std::string&) {
    return false;
}

bool Korvel::ShowInterstitial(const std::string&, const std::function<void()>& onClosed) {
    // Game flow that continues from the close callback must not stall, so it runs before this
    // function returns. An empty callback is skipped.
    if (onClosed) onClosed();
    return false;
}

bool Korvel::RewardedAvailable(const std::string& placement) {
    // False also while an ad is being fetched or is on screen, so a button should ask again rather
    // than keep an old answer.
    return KorvelAds::RewardedAvailable(placement);
}

// Meant for the moment a rewarded button appears: availability is asked once and only the event's
// name depends on it. The placement is sent both as the placement and as the context.
void Korvel::RewardedButtonActive(const std::string& placement) {
    KorvelManager::SendAdEvent(RewardedAvailable(placement) ? "rew_pre" : "rew_nofill", placement, placement, true);
}

void Korvel::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
    // The callback is moved on, not copied; KorvelAds holds it until the ad's outcome is known.
    KorvelAds::ShowRewarded(placement, std::move(callback));
}

void Korvel::ShowGDPRPopup() {
    // May open the mediation SDK's flow instead of this SDK's dialog, depending on the player's
    // region.
    GdprPopup::ShowPopup();
}

bool Korvel::InterstitialAvailable(const std::string&) {
    return false;
}

// The call's own result is discarded, so the time reaches the game only through the callback.
void Korvel::GetServerTime(std::function<void(std::int64_t)> onDone) {
    (void)KorvelServerManager::GetServerTimeAsync(std::move(onDone));
}

void Korvel::ShowRatePopup() {
    KorvelPlatformManager::showRatePopup();
}

void Korvel::LogGameLoadTime() {
    KorvelManager::LogGameLoadTime();
}

void Korvel::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    KorvelManager::CrashlyticsCustomKey(key, value);
}

// Enters the debug part's log callback as an exception, with the caller's message and stack trace
// unchanged.
void Korvel::LogException(const std::string& message, const std::string& stackTrace) {
    KorvelDebug::LogCallback(message, stackTrace, engine::LogType::Exception);
}

}  // namespace vexa
