#include "framework/core/ServerTime.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace vexa {
namespace {

struct ServerTimeState {
    std::shared_ptr<IServerTimeSource> source;
    std::int64_t _cachedServerTime = 0;
    float _cachedLoadTime = 0.0f;
    bool inFlight = false;
    double inFlightSince = 0.0;
    double retryAfter = 0.0;  // real time before which no fetch starts
    double backoff = ServerTime::kFirstBackoff;
};

ServerTimeState& State() {
    static ServerTimeState s;
    return s;
}

// Which fetch an answer belongs to; never reset, so an answer to a fetch given up on (or from before a reset) cannot
// pass for the one under way.
int& FetchGeneration() {
    static int generation = 0;
    return generation;
}

double RealNow() {
    return engine::Time::realtimeSinceStartup();
}

const engine::ProcessReset reset{[] { ServerTime::ResetForTests(); }};

void Failed(ServerTimeState& s) {
    s.inFlight = false;
    s.retryAfter = RealNow() + s.backoff;
    s.backoff = std::min(s.backoff * 2.0, ServerTime::kLongestBackoff);
}

}  // namespace

void ServerTime::StartFetch() {
    ServerTimeState& s = State();
    if (!s.source || s.inFlight || RealNow() < s.retryAfter) return;
    const int fetch = ++FetchGeneration();
    s.inFlight = true;
    s.inFlightSince = RealNow();
    // The source keeps its own copy alive until it answers: a source replaced meanwhile is not destroyed under it.
    std::shared_ptr<IServerTimeSource> source = s.source;
    source->GetServerTime([fetch](std::int64_t answer) { Answered(fetch, answer); });
}

void ServerTime::Answered(int fetch, std::int64_t answer) {
    ServerTimeState& s = State();
    if (!s.inFlight || fetch != FetchGeneration()) return;
    if (answer <= 0) {
        Failed(s);
        return;
    }
    s.inFlight = false;
    s._cachedServerTime = answer;
    s._cachedLoadTime = static_cast<float>(RealNow());
    s.backoff = kFirstBackoff;
}

void ServerTime::GiveUpOnALateFetch() {
    ServerTimeState& s = State();
    // Whatever it answers later is dropped.
    if (s.inFlight && RealNow() - s.inFlightSince >= kFetchTimeLimit) Failed(s);
}

std::int64_t ServerTime::Now() {
    if (!IsValid()) return engine::Engine::Instance().wallClock().UnixSeconds();
    const ServerTimeState& s = State();
    const double elapsed = RealNow() - static_cast<double>(s._cachedLoadTime);
    return s._cachedServerTime + static_cast<std::int64_t>(std::trunc(elapsed));
}

bool ServerTime::IsValid() {
    GiveUpOnALateFetch();
    ServerTimeState& s = State();
    if (s._cachedServerTime > 0) return true;
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return false;
    StartFetch();
    return false;
}

void ServerTime::SetSource(std::shared_ptr<IServerTimeSource> source) {
    State().source = std::move(source);
}

void ServerTime::ResetForTests() {
    State() = ServerTimeState{};
}

}  // namespace vexa
