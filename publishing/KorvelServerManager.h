// The maker's time service: the current Unix time from the backend, asked with the bearer token and a short time
// limit and answered later on the main thread; no caller ever waits on it. An empty address asks nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/net/HttpCall.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "publishing/KorvelServiceSettings.h"

namespace vexa {

class KorvelServerManager {
public:
    // `onDone` runs once on the main thread, never inside this call, with the time (64-bit: past 2038 too) or -1
    // when there is no readable answer within the settings' time limit.
    static engine::HttpCall GetServerTimeAsync(std::function<void(std::int64_t)> onDone);

    // The time in an answer: only a 200 with a readable body counts; an unreadable one is logged.
    static std::int64_t ReadServerTime(const engine::HttpResponse& answer);
    static engine::HttpRequest ServerTimeRequest(const KorvelServiceSettings& settings);
};

}  // namespace vexa
