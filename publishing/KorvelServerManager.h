// The maker's time service: the current Unix time from the backend, asked with the bearer token and a short time
// limit, either blocking its caller or answered later on the main thread. An empty address asks nothing.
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
    // Blocks the caller for the settings' time limit at most; -1 when there is no readable answer.
    static std::int64_t GetServerTime();
    // The same without blocking: `onDone` runs on the main thread with the time or -1.
    static engine::HttpCall GetServerTimeAsync(std::function<void(std::int64_t)> onDone);

    // The time in an answer: only a 200 with a readable body counts; an unreadable one is logged.
    static std::int64_t ReadServerTime(const engine::HttpResponse& answer);
    static engine::HttpRequest ServerTimeRequest(const KorvelServiceSettings& settings);
};

}  // namespace vexa
