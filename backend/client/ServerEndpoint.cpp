#include "backend/client/ServerEndpoint.h"

#include <charconv>
#include <cstdlib>

#include "backend/core/ServerConfigRecord.h"

namespace vexa {

ServerEndpoint ServerEndpoint::From(const ServerConfigRecord& record) {
    ServerEndpoint endpoint;
    endpoint.scheme = record.Protocol();
    endpoint.host = record.Host();
    endpoint.port = record.Port();
    endpoint.serverKey = record.Key();
    if (const char* address = std::getenv("VEXA_SERVER"); address != nullptr && *address != '\0') {
        endpoint.ApplyAddress(address);
    }
    return endpoint;
}

bool ServerEndpoint::ApplyAddress(const std::string& address) {
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) return false;
    const std::string newScheme = address.substr(0, schemeEnd);
    if (newScheme != "http" && newScheme != "https") return false;
    const std::string rest = address.substr(schemeEnd + 3);
    const auto colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string newHost = rest.substr(0, colon);
    if (newHost.find_first_of("/?#@ ") != std::string::npos) return false;
    int newPort = 0;
    const char* first = rest.data() + colon + 1;
    const char* last = rest.data() + rest.size();
    const auto [end, error] = std::from_chars(first, last, newPort);
    if (error != std::errc() || end != last || newPort <= 0 || newPort > 65535) return false;
    scheme = newScheme;
    host = newHost;
    port = newPort;
    return true;
}

std::string ServerEndpoint::BaseUrl() const {
    return scheme + "://" + host + ":" + std::to_string(port);
}

}  // namespace vexa

namespace vexa {

bool ServerEndpoint::IsTransportSafe() const {
    if (scheme == "https") return true;
    return scheme == "http" && IsThisMachine();
}

bool ServerEndpoint::IsThisMachine() const {
    return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace vexa
