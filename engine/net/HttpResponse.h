// What became of an HTTP request: the server's answer with its status, or why there is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

enum class HttpOutcome {
    Answered,        // the server answered; `status` says how (4xx and 5xx are answers too)
    TimedOut,        // no full answer within the request's time limit
    NetworkFailure,  // no connection, a broken transfer, or an answer larger than the request allows
    Cancelled,       // the caller gave the request up
    InvalidRequest,  // refused before sending: not http(s), or a header that could split the request
};

const char* HttpOutcomeName(HttpOutcome outcome);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkFailure;
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;
    // A fixed description of the failure; it never carries the address or the request's headers.
    std::string error;

    bool IsAnswered() const { return outcome == HttpOutcome::Answered; }
    // Answered with a 2xx status.
    bool IsSuccess() const { return IsAnswered() && status >= 200 && status < 300; }
    // The first header of that name, ignoring case; null when there is none.
    const std::string* Header(std::string_view name) const;

    static HttpResponse Failure(HttpOutcome outcome, std::string error);
};

}  // namespace engine
