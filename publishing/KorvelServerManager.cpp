#include "publishing/KorvelServerManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/json/PlainJson.h"
#include "engine/net/Http.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelServerTime.h"

namespace vexa {

engine::HttpRequest KorvelServerManager::ServerTimeRequest(const KorvelServiceSettings& settings) {
    engine::HttpRequest request;
    request.url = settings.timeBaseUrl + "/info";
    request.headers.push_back({"Authorization", "Bearer " + settings.appToken});
    request.timeoutSeconds = settings.timeRequestTimeoutSeconds;
    // The answer is one small number.
    request.maxResponseBytes = 64 * 1024;
    return request;
}

std::int64_t KorvelServerManager::ReadServerTime(const engine::HttpResponse& answer) {
    if (!answer.IsAnswered() || answer.status != 200) return -1;
    engine::Result<KorvelServerTime> read = engine::PlainJson::FromJson<KorvelServerTime>(answer.body);
    if (!read) {
        engine::Log::Error("Error parsing server response: " + read.error().message);
        return -1;
    }
    return read->ts_int;
}

engine::HttpCall KorvelServerManager::GetServerTimeAsync(std::function<void(std::int64_t)> onDone) {
    // Before the SDK has its settings, and in a build without a time service, nothing is asked: "no time" at the
    // next inbox phase instead of a request to a default address.
    if (!KorvelManager::initStarted() || KorvelManager::serviceSettings().timeBaseUrl.empty()) {
        engine::MainThread::Post([onDone = std::move(onDone)] { onDone(-1); });
        return {};
    }
    return engine::Http::Send(
        ServerTimeRequest(KorvelManager::serviceSettings()),
        [onDone = std::move(onDone)](const engine::HttpResponse& answer) { onDone(ReadServerTime(answer)); });
}

}  // namespace vexa
