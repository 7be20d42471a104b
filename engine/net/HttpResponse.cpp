/*
 * Names outcomes, looks up answer headers and builds the responses that carry no server answer.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Answered:
            return "answered";
        case HttpOutcome::TimedOut:
            return "timed out";
        case HttpOutcome::NetworkFailure:
            return "network failure";
        case HttpOutcome::Cancelled:
            return "cancelled";
        case HttpOutcome::InvalidRequest:
            return "invalid request";
    }
    // Reached only by a value outside the enum.
    return "network failure";
}

const std::string* HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& h : headers) {
        // The four-iterator form also compares lengths, so "Content" does not match
        // "Content-Type".
        if (std::equal(h.name.begin(), h.name.end(), name.begin(), name.end(), [](char a, char b) {
                // tolower is undefined for negative values, which a plain char above 0x7F can be,
                // hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &h.value;
        }
    }
    return nullptr;
}

// Status stays 0 and headers and body stay empty.
HttpResponse HttpResponse::Failure(HttpOutcome outcome, std::string error) {
    HttpResponse r;
    r.outcome = outcome;
    r.error = std::move(error);
    return r;
}

}  // namespace engine
