// Where the game server is and the key it asks of clients, with the time limit of each request. The setting
// VEXA_SERVER ("scheme://host:port") moves the game to another server; the authored record is the default.
#pragma once

#include <string>

namespace vexa {

class ServerConfigRecord;

struct ServerEndpoint {
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    std::string scheme = "http";
    std::string host = "127.0.0.1";
    int port = 7350;
    // Never logged.
    std::string serverKey;
    double timeoutSeconds = kDefaultTimeoutSeconds;

    // The record's values, then the VEXA_SERVER setting over scheme, host and port when it reads as an address.
    static ServerEndpoint From(const ServerConfigRecord& record);
    // "scheme://host:port"; false (and nothing changed) when the text is not such an address.
    bool ApplyAddress(const std::string& address);
    std::string BaseUrl() const;
    // https, or plain http to this machine only (the local server).
    bool IsTransportSafe() const;
    // The host is this machine (the loopback).
    bool IsThisMachine() const;
};

}  // namespace vexa
