#include "framework/core/ServerTime.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace vexa {
namespace {

struct ServerTimeState {
    std::shared_ptr<IServerTimeSource> source;
    bool initialised = false;
    std::int64_t _cachedServerTime = 0;
    float _cachedLoadTime = 0.0f;
};

ServerTimeState& State() {
    static ServerTimeState s;
    return s;
}

const engine::ProcessReset reset{[] { ServerTime::ResetForTests(); }};

}  // namespace

void ServerTime::Fetch() {
    ServerTimeState& s = State();
    s._cachedServerTime = s.source ? static_cast<std::int64_t>(s.source->GetServerTime()) : -1;
    s._cachedLoadTime = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void ServerTime::EnsureFetched() {
    ServerTimeState& s = State();
    if (s.initialised) return;
    s.initialised = true;
    Fetch();
}

std::int64_t ServerTime::Now() {
    EnsureFetched();
    const ServerTimeState& s = State();
    const double elapsed = engine::Time::realtimeSinceStartup() - static_cast<double>(s._cachedLoadTime);
    return s._cachedServerTime + static_cast<std::int64_t>(std::trunc(elapsed));
}

bool ServerTime::IsValid() {
    EnsureFetched();
    if (State()._cachedServerTime > 0) return true;
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return false;
    Fetch();
    return State()._cachedServerTime > 0;
}

void ServerTime::SetSource(std::shared_ptr<IServerTimeSource> source) {
    State().source = std::move(source);
}

void ServerTime::ResetForTests() {
    State() = ServerTimeState{};
}

}  // namespace vexa
