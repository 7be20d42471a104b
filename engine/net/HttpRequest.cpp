/*
 * Gives a method its wire name and turns a request's time limit into bounded whole milliseconds.
 */
#include "engine/net/HttpRequest.h"

#include <cmath>

namespace engine {

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Head:
            return "HEAD";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Patch:
            return "PATCH";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

long HttpRequest::TimeoutMilliseconds() const {
    double seconds = timeoutSeconds;
    // NaN, infinity, zero and negative limits all get the default.
    if (!std::isfinite(seconds) || seconds <= 0.0) seconds = kDefaultTimeoutSeconds;
    if (seconds > kMaxTimeoutSeconds) seconds = kMaxTimeoutSeconds;
    // Rounding up keeps a tiny limit from becoming 0: 0.0004 s is 0.4 ms and gives 1.
    const long ms = static_cast<long>(std::ceil(seconds * 1000.0));
    return ms < 1 ? 1 : ms;
}

}  // namespace engine
