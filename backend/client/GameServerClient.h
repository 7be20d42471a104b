// The game server's HTTP API as the kit uses it: authentication, session refresh and logout, the account. Each
// call ends with a result, never a throw: a server failure keeps its HTTP status, no answer is a request error.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/client/ServerAnswers.h"
#include "backend/client/ServerEndpoint.h"
#include "backend/client/ServerSession.h"
#include "backend/core/Response.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace vexa {

// Session variables in the order they were added.
using SessionVars = std::vector<std::pair<std::string, std::string>>;

struct StorageWrite {
    std::string collection;
    std::string key;
    std::string value;
    // Empty: written whatever is there; "*": only when there is nothing yet; else only over that version.
    std::string version;
    int permissionRead = 1;
    int permissionWrite = 1;
};

struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;
    std::string version;
};

class GameServerClient {
public:
    // The content codings asked of the server: gzip from a server elsewhere, where a save's JSON shrinks several
    // times over and decodes in a fraction of its transfer; none from this machine, where the bytes cost nothing to
    // move and compressing them only costs time. Never every coding the web client knows: a server may then pick
    // its slowest.
    static const char* AcceptedEncodings(const ServerEndpoint& endpoint);

    explicit GameServerClient(ServerEndpoint endpoint);

    const ServerEndpoint& Endpoint() const { return endpoint_; }

    engine::Task<Response<ServerSessionPtr>> AuthenticateDevice(std::string deviceId, bool create,
                                                                const SessionVars* vars);
    engine::Task<Response<ServerSessionPtr>> AuthenticateGoogle(std::string token, bool create,
                                                                const SessionVars* vars);
    engine::Task<Response<ServerSessionPtr>> SessionRefresh(ServerSessionPtr session, const SessionVars* vars);
    engine::Task<Response<>> SessionLogout(ServerSessionPtr session);
    engine::Task<Response<ServerAccount>> GetAccount(ServerSessionPtr session, engine::CancellationToken token = {});

    // The account's own changes: a new user name and display name (either may be left out), a Google identity or
    // a device id added, a device id removed.
    engine::Task<Response<>> UpdateAccount(ServerSessionPtr session, std::optional<std::string> username,
                                           std::optional<std::string> displayName);
    engine::Task<Response<>> LinkGoogle(ServerSessionPtr session, std::string token);
    engine::Task<Response<>> LinkDevice(ServerSessionPtr session, std::string deviceId);
    engine::Task<Response<>> UnlinkDevice(ServerSessionPtr session, std::string deviceId);

    engine::Task<Response<std::vector<StorageObjectAck>>> WriteStorageObjects(ServerSessionPtr session,
                                                                              std::vector<StorageWrite> objects);
    // Missing objects are absent from the answer.
    engine::Task<Response<std::vector<StorageObject>>> ReadStorageObjects(ServerSessionPtr session,
                                                                          std::vector<StorageObjectId> ids);
    engine::Task<Response<>> DeleteStorageObjects(ServerSessionPtr session, std::vector<StorageObjectId> ids);

    // Calls the server function `id` with the payload text (none: no payload); the answer's payload text.
    engine::Task<Response<std::string>> Rpc(ServerSessionPtr session, std::string id,
                                            std::optional<std::string> payload, engine::CancellationToken token = {});

private:
    engine::Task<Response<ServerSessionPtr>> Authenticate(std::string path, std::string body);
    engine::HttpRequest Request(engine::HttpMethod method, const std::string& path, std::string body,
                                std::string authorization) const;
    std::string BasicAuthorization() const;
    // Sends and keeps only whether it worked: the answer of these calls has nothing to read.
    engine::Task<Response<>> SendWithoutAnswer(engine::HttpRequest request);
    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request, engine::CancellationToken token = {}) const;

    ServerEndpoint endpoint_;
};

}  // namespace vexa
