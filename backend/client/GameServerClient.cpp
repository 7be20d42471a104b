/*
 * Builds the game server's HTTP requests, sends them and turns the answers into Response values.
 * Every call goes through Request, which sets address, headers and limits, and Send, which checks
 * the transport first; ServerAnswers then reads the body or the failure. Calls that yield a
 * session share Authenticate and identify themselves with the server key, while the others carry
 * the session's own token as a bearer. The client holds nothing but its endpoint, so sessions are
 * passed in by the caller and new ones are returned, not kept.
 */
#include "backend/client/GameServerClient.h"

#include <nlohmann/json.hpp>

#include "backend/client/Base64.h"
#include "engine/jsontext/JsonWriter.h"
#include "engine/net/Http.h"
#include "engine/net/HttpResponse.h"

namespace vexa {

namespace {

using nlohmann::ordered_json;

ordered_json VarsJson(const SessionVars& vars) {
    ordered_json out = ordered_json::object();
    // A name that occurs twice keeps its first position and takes the last value.
    for (const auto& [key, value] : vars)
        out[key] = value;
    return out;
}

std::string Bearer(const ServerSession& session) {
    return "Bearer " + session.AuthToken();
}

}  // namespace

GameServerClient::GameServerClient(ServerEndpoint endpoint) : endpoint_(std::move(endpoint)) {}

const char* GameServerClient::AcceptedEncodings(const ServerEndpoint& endpoint) {
    return endpoint.IsThisMachine() ? "identity" : "gzip";
}

std::string GameServerClient::BasicAuthorization() const {
    // Basic credentials have the form user:password; the server key stands as the user and the
    // password is empty, so the colon has to stay.
    return "Basic " + Base64::Encode(endpoint_.serverKey + ":");
}

engine::HttpRequest GameServerClient::Request(engine::HttpMethod method, const std::string& path, std::string body,
                                              std::string authorization) const {
    engine::HttpRequest request;
    request.method = method;
    request.url = endpoint_.BaseUrl() + path;
    request.headers.push_back({"Authorization", std::move(authorization)});
    request.headers.push_back({"Accept", "application/json"});
    // A GET here is sent without a body, so it declares no content type.
    if (method != engine::HttpMethod::Get) request.headers.push_back({"Content-Type", "application/json"});
    request.body = std::move(body);
    request.acceptEncoding = AcceptedEncodings(endpoint_);
    request.timeoutSeconds = endpoint_.timeoutSeconds;
    return request;
}

engine::Task<engine::HttpResponse> GameServerClient::Send(engine::HttpRequest request,
                                                          engine::CancellationToken token) const {
    // Tokens, access codes and saves never cross a network in the clear.
    if (!endpoint_.IsTransportSafe()) {
        return engine::FromResult(engine::HttpResponse::Failure(
            engine::HttpOutcome::InvalidRequest, "plain http is allowed only to this machine; use https"));
    }
    return engine::Http::SendAsync(std::move(request), std::move(token));
}

// Shared end of the device, Google and refresh calls. It can fail at three points, each passed on
// as the error of the Response: the HTTP answer, the reading of its body, and the making of a
// session from the tokens. Path and body are taken by value because the coroutine may still run
// after the caller's own strings are gone.
engine::Task<Response<ServerSessionPtr>> GameServerClient::Authenticate(std::string path, std::string body) {
    const engine::HttpResponse answer =
        co_await Send(Request(engine::HttpMethod::Post, path, std::move(body), BasicAuthorization()));
    if (!answer.IsSuccess()) co_return Response<ServerSessionPtr>(ServerAnswers::ReadFailure(answer));
    const Response<SessionTokens> tokens = ServerAnswers::ReadSession(answer.body);
    if (tokens.Failed()) co_return Response<ServerSessionPtr>(tokens.Exception());
    Response<ServerSessionPtr> session =
        ServerSession::FromTokens(tokens.Payload().token, tokens.Payload().refreshToken);
    if (session.Failed()) co_return session;
    // The creation time comes from the answer and not from FromTokens, so it is set on a fresh
    // copy before that copy is shared as the result.
    auto made = std::make_shared<ServerSession>(*session.Payload());
    made->created_ = tokens.Payload().created;
    co_return Response<ServerSessionPtr>(ServerSessionPtr(std::move(made)));
}

// Not a coroutine, and that matters for `vars`: the pointer is read while the body is built,
// before the function returns, so the variables need to live only for the call itself and not
// until the task ends. As a coroutine it could carry the bare pointer past a suspension.
engine::Task<Response<ServerSessionPtr>> GameServerClient::AuthenticateDevice(std::string deviceId, bool create,
                                                                              const SessionVars* vars) {
    // The double braces make an object with one member, {"id":"..."}; with single braces the
    // library would build an array of two strings.
    ordered_json body{{"id", std::move(deviceId)}};
    // Null leaves "vars" out of the body, while an empty list sends an empty object.
    if (vars != nullptr) body["vars"] = VarsJson(*vars);
    return Authenticate(std::string("/v2/account/authenticate/device?create=") + (create ? "true" : "false"),
                        body.dump());
}

// Works as AuthenticateDevice does, `vars` included, but the identity is the Google credential,
// sent as "token".
engine::Task<Response<ServerSessionPtr>> GameServerClient::AuthenticateGoogle(std::string token, bool create,
                                                                              const SessionVars* vars) {
    ordered_json body{{"token", std::move(token)}};
    if (vars != nullptr) body["vars"] = VarsJson(*vars);
    return Authenticate(std::string("/v2/account/authenticate/google?create=") + (create ? "true" : "false"),
                        body.dump());
}

engine::Task<Response<ServerSessionPtr>> GameServerClient::SessionRefresh(ServerSessionPtr session,
                                                                          const SessionVars* vars) {
    // The refresh token goes in the body, and Authenticate adds the server key as authorization,
    // so the session's auth token plays no part and may have expired. `session` must not be null.
    ordered_json body{{"token", session->RefreshToken()}};
    if (vars != nullptr) body["vars"] = VarsJson(*vars);
    return Authenticate("/v2/account/session/refresh", body.dump());
}

engine::Task<Response<>> GameServerClient::SessionLogout(ServerSessionPtr session) {
    // Both tokens are named in the body, and the auth token also authorizes the request. `session`
    // must not be null.
    const ordered_json body{{"token", session->AuthToken()}, {"refreshToken", session->RefreshToken()}};
    const engine::HttpResponse answer =
        co_await Send(Request(engine::HttpMethod::Post, "/v2/session/logout", body.dump(), Bearer(*session)));
    if (!answer.IsSuccess()) co_return Response<>(ServerAnswers::ReadFailure(answer));
    co_return Response<>();
}

engine::Task<Response<ServerAccount>> GameServerClient::GetAccount(ServerSessionPtr session,
                                                                   engine::CancellationToken token) {
    const engine::HttpResponse answer =
        co_await Send(Request(engine::HttpMethod::Get, "/v2/account", std::string(), Bearer(*session)), token);
    if (!answer.IsSuccess()) co_return Response<ServerAccount>(ServerAnswers::ReadFailure(answer));
    co_return ServerAnswers::ReadAccount(answer.body);
}

engine::Task<Response<>> GameServerClient::UpdateAccount(ServerSessionPtr session, std::optional<std::string> username,
                                                         std::optional<std::string> displayName) {
    // Checked before Bearer reads the session, so a missing one ends as an ordinary error and no
    // request is sent.
    if (session == nullptr) co_return Response<>(BackendError::General("There is no session."));
    ordered_json body = ordered_json::object();
    // An absent value leaves its member out, while a present but empty string is sent as an empty
    // value. With neither given, the body is {}.
    if (username) body["username"] = std::move(*username);
    if (displayName) body["displayName"] = std::move(*displayName);
    co_return co_await SendWithoutAnswer(
        Request(engine::HttpMethod::Put, "/v2/account", body.dump(), Bearer(*session)));
}

engine::Task<Response<>> GameServerClient::LinkGoogle(ServerSessionPtr session, std::string token) {
    if (session == nullptr) co_return Response<>(BackendError::General("There is no session."));
    // The body is made in full before the wait, so nothing of the moved-from token is needed
    // afterwards.
    const std::string body = ordered_json{{"token", std::move(token)}}.dump();
    co_return co_await SendWithoutAnswer(
        Request(engine::HttpMethod::Post, "/v2/account/link/google", body, Bearer(*session)));
}

engine::Task<Response<>> GameServerClient::LinkDevice(ServerSessionPtr session, std::string deviceId) {
    if (session == nullptr) co_return Response<>(BackendError::General("There is no session."));
    // The device calls name the identity "id", where LinkGoogle uses "token".
    const std::string body = ordered_json{{"id", std::move(deviceId)}}.dump();
    co_return co_await SendWithoutAnswer(
        Request(engine::HttpMethod::Post, "/v2/account/link/device", body, Bearer(*session)));
}

engine::Task<Response<>> GameServerClient::UnlinkDevice(ServerSessionPtr session, std::string deviceId) {
    if (session == nullptr) co_return Response<>(BackendError::General("There is no session."));
    const std::string body = ordered_json{{"id", std::move(deviceId)}}.dump();
    // Has the same body as LinkDevice; the path alone turns adding into removing.
    co_return co_await SendWithoutAnswer(
        Request(engine::HttpMethod::Post, "/v2/account/unlink/device", body, Bearer(*session)));
}

engine::Task<Response<>> GameServerClient::SendWithoutAnswer(engine::HttpRequest request) {
    const engine::HttpResponse answer = co_await Send(std::move(request));
    // A failure keeps what ReadFailure finds in the answer; on success the body is ignored.
    if (!answer.IsSuccess()) co_return Response<>(ServerAnswers::ReadFailure(answer));
    co_return Response<>();
}

engine::Task<Response<std::vector<StorageObjectAck>>> GameServerClient::WriteStorageObjects(
    ServerSessionPtr session, std::vector<StorageWrite> objects) {
    // Written straight into the request's text: a whole save goes up at once, and a document in between would
    // copy and then escape each value byte by byte.
    engine::JsonWriter body;
    // An estimate that spares the writer repeated growth, not a limit: a quarter more than each
    // value for escapes, plus room for names and punctuation. One object with a 1000-byte value, a
    // 5-byte collection and a 4-byte key reserves 32 + 1250 + 5 + 4 + 96 = 1387 bytes.
    std::size_t size = 32;
    for (const StorageWrite& object : objects)
        size += object.value.size() * 5 / 4 + object.collection.size() + object.key.size() + 96;
    body.Reserve(size);
    body.BeginObject();
    body.Key("objects");
    body.BeginArray();
    for (const StorageWrite& object : objects) {
        body.BeginObject();
        body.Key("collection");
        body.String(object.collection);
        body.Key("key");
        body.String(object.key);
        body.Key("value");
        // The value goes in as a JSON string, so a value that is JSON itself gets its quotes
        // escaped and stays text for the server.
        body.String(object.value);
        body.Key("permissionRead");
        body.Int(object.permissionRead);
        body.Key("permissionWrite");
        body.Int(object.permissionWrite);
        // An empty version means an unconditional write and must be left out; sent as "", it would
        // be a version text of its own.
        if (!object.version.empty()) {
            body.Key("version");
            body.String(object.version);
        }
        body.EndObject();
    }
    body.EndArray();
    body.EndObject();
    const engine::HttpResponse answer =
        co_await Send(Request(engine::HttpMethod::Put, "/v2/storage", body.Take(), Bearer(*session)));
    if (!answer.IsSuccess()) co_return Response<std::vector<StorageObjectAck>>(ServerAnswers::ReadFailure(answer));
    co_return ServerAnswers::ReadStorageAcks(answer.body);
}

engine::Task<Response<std::vector<StorageObject>>> GameServerClient::ReadStorageObjects(
    ServerSessionPtr session, std::vector<StorageObjectId> ids) {
    ordered_json list = ordered_json::array();
    // The ids are this call's own copy, so their strings can be moved out. The user id is sent
    // even when empty, and an id's version is not used for reading.
    for (auto& id : ids)
        list.push_back(
            {{"collection", std::move(id.collection)}, {"key", std::move(id.key)}, {"userId", std::move(id.userId)}});
    const engine::HttpResponse answer = co_await Send(
        Request(engine::HttpMethod::Post, "/v2/storage", ordered_json{{"objectIds", list}}.dump(), Bearer(*session)));
    if (!answer.IsSuccess()) co_return Response<std::vector<StorageObject>>(ServerAnswers::ReadFailure(answer));
    co_return ServerAnswers::ReadStorageObjects(answer.body);
}

engine::Task<Response<>> GameServerClient::DeleteStorageObjects(ServerSessionPtr session,
                                                                std::vector<StorageObjectId> ids) {
    ordered_json list = ordered_json::array();
    // Differs from reading in both optional parts: the user id is not sent, and a version goes
    // along when there is one.
    for (auto& id : ids) {
        ordered_json item{{"collection", std::move(id.collection)}, {"key", std::move(id.key)}};
        if (!id.version.empty()) item["version"] = std::move(id.version);
        list.push_back(std::move(item));
    }
    // Deleting is a PUT to a path of its own, since the list of objects travels in the body.
    const engine::HttpResponse answer = co_await Send(Request(
        engine::HttpMethod::Put, "/v2/storage/delete", ordered_json{{"objectIds", list}}.dump(), Bearer(*session)));
    if (!answer.IsSuccess()) co_return Response<>(ServerAnswers::ReadFailure(answer));
    co_return Response<>();
}

engine::Task<Response<std::string>> GameServerClient::Rpc(ServerSessionPtr session, std::string id,
                                                          std::optional<std::string> payload,
                                                          engine::CancellationToken token) {
    // Both checks come before any text is built, so a missing session or a bad id costs no
    // request.
    if (session == nullptr) co_return Response<std::string>(BackendError::General("There is no session."));
    // The id goes into the path: only the characters a function id may have.
    if (id.empty() || id.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-") !=
                          std::string::npos) {
        // An empty id is refused too, as it would leave the bare path "/v2/rpc/". A slash,
        // question mark or percent sign could otherwise change which address is called.
        co_return Response<std::string>(BackendError::General("Invalid server function id."));
    }
    // The body is the payload text as one JSON string.
    std::string body = payload ? nlohmann::json(*payload).dump() : std::string("\"\"");
    // The payload {"a":1} is sent as "{\"a\":1}", one string with its quotes escaped. No payload
    // is sent as an empty JSON string, so the server cannot tell it from an empty payload.
    const engine::HttpResponse answer =
        co_await Send(Request(engine::HttpMethod::Post, "/v2/rpc/" + id, std::move(body), Bearer(*session)), token);
    if (!answer.IsSuccess()) co_return Response<std::string>(ServerAnswers::ReadFailure(answer));
    co_return ServerAnswers::ReadRpc(answer.body);
}

}  // namespace vexa
