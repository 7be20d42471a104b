// Reads the game server's answers: sessions, accounts, failures and the payload of its tokens. Every reader takes
// any bytes: a malformed answer gives a failure (or none), never a throw.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/core/Response.h"

namespace engine {
struct HttpResponse;
}

namespace vexa {

struct TokenClaims {
    std::string userId;
    std::string username;
    std::map<std::string, std::string> vars;
    std::int64_t expireTime = 0;
};

struct SessionTokens {
    bool created = false;
    std::string token;
    std::string refreshToken;
};

struct ServerUser {
    std::string id;
    std::string username;
    std::string displayName;
    std::string googleId;
    std::string metadata;
};

struct ServerAccount {
    ServerUser user;
    std::vector<std::string> deviceIds;
};

struct StorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::string version;
    int permissionRead = 0;
    int permissionWrite = 0;
    std::string createTime;
    std::string updateTime;
};

struct StorageObjectAck {
    std::string collection;
    std::string key;
    std::string userId;
    std::string version;
};

class ServerAnswers {
public:
    // A token of three dot-separated parts whose middle one is base64url JSON with "uid", "usn", "vrs" and "exp".
    static std::optional<TokenClaims> ReadTokenClaims(std::string_view token);
    static Response<SessionTokens> ReadSession(std::string_view body);
    static Response<ServerAccount> ReadAccount(std::string_view body);
    static Response<std::vector<StorageObjectAck>> ReadStorageAcks(std::string_view body);
    // A server function's answer text; none given reads as empty.
    static Response<std::string> ReadRpc(std::string_view body);
    // Objects in the server's order; an answer without a list is an empty one.
    static Response<std::vector<StorageObject>> ReadStorageObjects(std::string_view body);
    // The error of an exchange that did not succeed: a server answer keeps its status and, from a JSON body, its
    // code and message; no answer at all is a request error or a cancellation.
    static BackendErrorPtr ReadFailure(const engine::HttpResponse& response);
};

}  // namespace vexa
