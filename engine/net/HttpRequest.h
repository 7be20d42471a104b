// One HTTP request as the engine's web client sends it: method, address, headers, body and a time limit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Head, Post, Put, Patch, Delete };

const char* HttpMethodName(HttpMethod method);

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    // A request may never wait without end: a limit that is not a positive number gets the default.
    static constexpr double kDefaultTimeoutSeconds = 30.0;
    static constexpr double kMaxTimeoutSeconds = 3600.0;
    // A server may not make the client hold an answer of any size in memory.
    static constexpr std::size_t kDefaultMaxResponseBytes = std::size_t{64} << 20;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    // The content codings the answer may come in, as an Accept-Encoding list ("gzip", "identity"); empty asks for
    // every one the web client decodes. The body is handed over decoded either way.
    std::string acceptEncoding;
    // The whole exchange, connecting included.
    double timeoutSeconds = kDefaultTimeoutSeconds;
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;

    // The limit actually applied, in whole milliseconds (at least 1).
    long TimeoutMilliseconds() const;
};

}  // namespace engine
