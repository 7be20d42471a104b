#include "framework/core/ServerTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace vexa {
namespace {

// What a fetch's worker hands back; shared so that a fetch given up on can still finish safely.
struct Fetch {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::int64_t answer = -1;
    std::chrono::steady_clock::time_point doneAt;
};

struct ServerTimeState {
    std::shared_ptr<IServerTimeSource> source;
    std::int64_t _cachedServerTime = 0;
    float _cachedLoadTime = 0.0f;
    std::shared_ptr<Fetch> inFlight;
    double inFlightSince = 0.0;
    double retryAfter = 0.0;  // real time before which no fetch starts
    double backoff = ServerTime::kFirstBackoff;
};

ServerTimeState& State() {
    static ServerTimeState s;
    return s;
}

double RealNow() {
    return engine::Time::realtimeSinceStartup();
}

const engine::ProcessReset reset{[] { ServerTime::ResetForTests(); }};

void Failed(ServerTimeState& s) {
    s.inFlight.reset();
    s.retryAfter = RealNow() + s.backoff;
    s.backoff = std::min(s.backoff * 2.0, ServerTime::kLongestBackoff);
}

}  // namespace

void ServerTime::StartFetch() {
    ServerTimeState& s = State();
    if (!s.source || s.inFlight || RealNow() < s.retryAfter) return;
    auto fetch = std::make_shared<Fetch>();
    s.inFlight = fetch;
    s.inFlightSince = RealNow();
    // The source blocks until its request ends: never on the main thread.
    std::thread([fetch, source = s.source] {
        std::int64_t answer = -1;
        try {
            answer = source->GetServerTime();
        } catch (...) {
        }
        std::lock_guard<std::mutex> lock(fetch->mutex);
        fetch->answer = answer;
        fetch->doneAt = std::chrono::steady_clock::now();
        fetch->done = true;
        fetch->answered.notify_all();
    }).detach();
}

void ServerTime::Collect() {
    ServerTimeState& s = State();
    if (!s.inFlight) return;
    std::unique_lock<std::mutex> lock(s.inFlight->mutex);
    if (!s.inFlight->done) {
        lock.unlock();
        // Given up on: whatever it answers later is dropped with it.
        if (RealNow() - s.inFlightSince >= kFetchTimeLimit) Failed(s);
        return;
    }
    const std::int64_t answer = s.inFlight->answer;
    const double lag = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.inFlight->doneAt).count();
    lock.unlock();
    if (answer <= 0) {
        Failed(s);
        return;
    }
    s.inFlight.reset();
    s._cachedServerTime = answer;
    s._cachedLoadTime = static_cast<float>(std::max(0.0, RealNow() - lag));
    s.backoff = kFirstBackoff;
}

std::int64_t ServerTime::Now() {
    if (!IsValid()) return engine::Engine::Get().wallClock().UnixSeconds();
    const ServerTimeState& s = State();
    const double elapsed = RealNow() - static_cast<double>(s._cachedLoadTime);
    return s._cachedServerTime + static_cast<std::int64_t>(std::trunc(elapsed));
}

bool ServerTime::IsValid() {
    Collect();
    ServerTimeState& s = State();
    if (s._cachedServerTime > 0) return true;
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return false;
    StartFetch();
    return false;
}

void ServerTime::SetSource(std::shared_ptr<IServerTimeSource> source) {
    State().source = std::move(source);
}

bool ServerTime::WaitForFetchForTests(double seconds) {
    ServerTimeState& s = State();
    if (!s.inFlight) return false;
    std::shared_ptr<Fetch> fetch = s.inFlight;
    {
        std::unique_lock<std::mutex> lock(fetch->mutex);
        if (!fetch->answered.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return fetch->done; }))
            return false;
    }
    Collect();
    return true;
}

void ServerTime::ResetForTests() {
    State() = ServerTimeState{};
}

}  // namespace vexa
