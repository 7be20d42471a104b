#include "publishing/KorvelOfflineManager.h"

#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"
#include "publishing/KorvelServerManager.h"

namespace vexa {
namespace {

using engine::Preferences;
using Keys = KorvelPrefKeys;

struct State {
    float waitForSeconds = 10.0f;
    // The start of the stretch's part not booked yet; none while the backend answers (a stretch may start at 0).
    std::optional<double> startTime;
    // The last tick that found the backend unreachable, and whether the stretch has lasted long enough to count.
    double lastOfflineTime = 0.0;
    bool stretchCounts = false;
    bool isServerOffline = false;
    engine::RoutineHandle routine;
    bool probeDone = false;
    std::int64_t probeServerTime = -1;
};

State& S() {
    static State state;
    return state;
}

// Which probe's answer the loop waits for; never reset, so an answer to an earlier run cannot pass for a new one.
int& ProbeGeneration() {
    static int generation = 0;
    return generation;
}

const engine::ProcessReset reset{[] { KorvelOfflineManager::ResetForTests(); }};

}  // namespace

void KorvelOfflineManager::StartTracking() {
    KorvelManager* korvel = KorvelManager::Instance();
    if (korvel == nullptr) return;
    if (S().routine) korvel->StopRoutine(S().routine);
    ++ProbeGeneration();
    S().waitForSeconds = KorvelManager::offlineWaitForSeconds();
    static KorvelOfflineManager tracker;
    S().routine = korvel->StartRoutine(tracker.OfflineTimePingRoutine());
}

void KorvelOfflineManager::CancelOfflineTask() {
    if (!KorvelRemoteConfig::remoteJsonConfig().internals.offline_time_enabled || !S().routine) return;
    if (KorvelManager* korvel = KorvelManager::Instance()) korvel->StopRoutine(S().routine);
    S().routine = {};
    ++ProbeGeneration();
    CloseStretch();
}

bool KorvelOfflineManager::tracking() {
    return static_cast<bool>(S().routine);
}

engine::Routine KorvelOfflineManager::OfflineTimePingRoutine() {
    while (true) {
        const double now = engine::Time::unscaledTime();
        StartProbe();
        // The request's own time limit ends this wait.
        co_await engine::WaitUntil([] { return S().probeDone; });
        OfflineTimeTracker(now, S().probeServerTime);
        co_await engine::WaitRealSeconds(TickSeconds);
    }
}

void KorvelOfflineManager::StartProbe() {
    State& s = S();
    const int probe = ++ProbeGeneration();
    s.probeDone = false;
    KorvelServerManager::GetServerTimeAsync([probe](std::int64_t serverTime) {
        // An answer to a probe of a stopped or restarted loop changes nothing.
        if (ProbeGeneration() != probe) return;
        S().probeServerTime = serverTime;
        S().probeDone = true;
    });
}

void KorvelOfflineManager::OfflineTimeTracker(double now, std::int64_t serverTime) {
    State& s = S();
    s.isServerOffline = IsServerOffline(serverTime);
    if (s.isServerOffline) {
        s.lastOfflineTime = now;
        if (!s.startTime) {
            s.startTime = now;
        } else if (now - *s.startTime >= s.waitForSeconds) {
            Book(now - *s.startTime);
            (void)Preferences::Flush();
            s.startTime = now;
            s.stretchCounts = true;
        }
        return;
    }
    CloseStretch();
    const float total = Preferences::GetFloat(Keys::OfflineTime);
    if (total == 0.0f) return;
    SendEvent(AdjustTimeForAnalytics(total));
    Preferences::SetFloat(Keys::OfflineTime, 0.0f);
    (void)Preferences::Flush();
}

void KorvelOfflineManager::Book(double seconds) {
    Preferences::SetFloat(Keys::OfflineTime, Preferences::GetFloat(Keys::OfflineTime) + static_cast<float>(seconds));
}

void KorvelOfflineManager::CloseStretch() {
    State& s = S();
    // The part after the last slice counts too, up to the last tick that found the backend unreachable; a stretch
    // shorter than the threshold is a blip and books nothing.
    if (s.startTime && s.stretchCounts && s.lastOfflineTime > *s.startTime) Book(s.lastOfflineTime - *s.startTime);
    s.startTime.reset();
    s.stretchCounts = false;
}

std::string KorvelOfflineManager::AdjustTimeForAnalytics(double seconds) {
    // The default rounding mode takes halves to the even neighbour.
    return std::to_string(static_cast<std::int64_t>(std::nearbyint(seconds)));
}

void KorvelOfflineManager::SendEvent(const std::string& context) {
    KorvelPlatformManager::SendEvent("offline_time", 0, 0, context, "", "", "", "", 0.0, true);
}

bool KorvelOfflineManager::isServerOffline() {
    return S().isServerOffline;
}

float KorvelOfflineManager::WaitForSecounds() {
    return S().waitForSeconds;
}

void KorvelOfflineManager::ResetForTests() {
    ++ProbeGeneration();
    S() = State{};
}

}  // namespace vexa
