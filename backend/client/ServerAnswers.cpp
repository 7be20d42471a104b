#include "backend/client/ServerAnswers.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "backend/client/Base64.h"
#include "engine/json/JsonReader.h"
#include "engine/net/HttpResponse.h"

namespace vexa {

namespace {

using nlohmann::json;

// Null for a text that is not JSON: every reader below refuses anything but an object.
json Parse(std::string_view text) {
    engine::Result<json> parsed = engine::JsonReader::Parse(text);
    return parsed ? std::move(*parsed) : json();
}

std::string StringAt(const json& object, const char* name) {
    const auto it = object.find(name);
    return (it != object.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

std::optional<std::int64_t> WholeSeconds(const json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        return n > std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                                           : std::int64_t(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!(d >= -9.0e18 && d <= 9.0e18)) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

}  // namespace

std::optional<TokenClaims> ServerAnswers::ReadTokenClaims(std::string_view token) {
    const auto first = token.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto payload = Base64::Decode(token.substr(first + 1, second - first - 1));
    if (!payload) return std::nullopt;
    const json claims = Parse(*payload);
    if (!claims.is_object()) return std::nullopt;
    const auto exp = claims.find("exp");
    if (exp == claims.end()) return std::nullopt;
    const auto expireTime = WholeSeconds(*exp);
    if (!expireTime) return std::nullopt;

    TokenClaims out;
    out.expireTime = *expireTime;
    out.userId = StringAt(claims, "uid");
    out.username = StringAt(claims, "usn");
    if (const auto vars = claims.find("vrs"); vars != claims.end() && vars->is_object()) {
        for (const auto& [key, value] : vars->items()) {
            if (value.is_string()) out.vars[key] = value.get<std::string>();
        }
    }
    return out;
}

Response<SessionTokens> ServerAnswers::ReadSession(std::string_view body) {
    const json answer = Parse(body);
    if (!answer.is_object()) return Response<SessionTokens>(BackendError::General("The session answer is not JSON."));
    SessionTokens out;
    out.token = StringAt(answer, "token");
    out.refreshToken = StringAt(answer, "refreshToken");
    if (out.refreshToken.empty()) out.refreshToken = StringAt(answer, "refresh_token");
    if (const auto created = answer.find("created"); created != answer.end() && created->is_boolean()) {
        out.created = created->get<bool>();
    }
    if (out.token.empty()) return Response<SessionTokens>(BackendError::General("The session answer has no token."));
    return Response<SessionTokens>(std::move(out));
}

Response<ServerAccount> ServerAnswers::ReadAccount(std::string_view body) {
    const json answer = Parse(body);
    if (!answer.is_object()) return Response<ServerAccount>(BackendError::General("The account answer is not JSON."));
    ServerAccount out;
    if (const auto user = answer.find("user"); user != answer.end() && user->is_object()) {
        out.user.id = StringAt(*user, "id");
        out.user.username = StringAt(*user, "username");
        out.user.displayName = StringAt(*user, "displayName");
        out.user.googleId = StringAt(*user, "googleId");
        out.user.metadata = StringAt(*user, "metadata");
    }
    if (out.user.id.empty()) return Response<ServerAccount>(BackendError::General("The account answer has no user."));
    if (const auto devices = answer.find("devices"); devices != answer.end() && devices->is_array()) {
        for (const auto& device : *devices) {
            if (device.is_object()) out.deviceIds.push_back(StringAt(device, "id"));
        }
    }
    return Response<ServerAccount>(std::move(out));
}

Response<std::vector<StorageObjectAck>> ServerAnswers::ReadStorageAcks(std::string_view body) {
    const json answer = Parse(body);
    if (!answer.is_object())
        return Response<std::vector<StorageObjectAck>>(BackendError::General("The write answer is not JSON."));
    std::vector<StorageObjectAck> out;
    if (const auto acks = answer.find("acks"); acks != answer.end() && acks->is_array()) {
        for (const auto& ack : *acks) {
            if (!ack.is_object()) continue;
            out.push_back(
                {StringAt(ack, "collection"), StringAt(ack, "key"), StringAt(ack, "userId"), StringAt(ack, "version")});
        }
    }
    return Response<std::vector<StorageObjectAck>>(std::move(out));
}

Response<std::vector<StorageObject>> ServerAnswers::ReadStorageObjects(std::string_view body) {
    json answer = Parse(body);
    if (!answer.is_object())
        return Response<std::vector<StorageObject>>(BackendError::General("The read answer is not JSON."));
    std::vector<StorageObject> out;
    auto permission = [](const json& object, const char* name) {
        const auto it = object.find(name);
        if (it == object.end() || !it->is_number_integer()) return 0;
        const auto wide = it->get<std::int64_t>();
        return (wide >= 0 && wide <= 2) ? int(wide) : 0;
    };
    if (const auto objects = answer.find("objects"); objects != answer.end() && objects->is_array()) {
        for (auto& object : *objects) {
            if (!object.is_object()) continue;
            StorageObject read;
            read.collection = StringAt(object, "collection");
            read.key = StringAt(object, "key");
            read.userId = StringAt(object, "userId");
            // A save's whole text: taken from the parsed answer, not copied.
            if (const auto value = object.find("value"); value != object.end() && value->is_string()) {
                read.value = std::move(value->get_ref<std::string&>());
            }
            read.version = StringAt(object, "version");
            read.permissionRead = permission(object, "permissionRead");
            read.permissionWrite = permission(object, "permissionWrite");
            read.createTime = StringAt(object, "createTime");
            read.updateTime = StringAt(object, "updateTime");
            out.push_back(std::move(read));
        }
    }
    return Response<std::vector<StorageObject>>(std::move(out));
}

Response<std::string> ServerAnswers::ReadRpc(std::string_view body) {
    const json answer = Parse(body);
    if (!answer.is_object()) return Response<std::string>(BackendError::General("The function answer is not JSON."));
    return Response<std::string>(StringAt(answer, "payload"));
}

BackendErrorPtr ServerAnswers::ReadFailure(const engine::HttpResponse& response) {
    switch (response.outcome) {
        case engine::HttpOutcome::Answered:
            break;
        case engine::HttpOutcome::Cancelled:
            return BackendError::Canceled();
        case engine::HttpOutcome::TimedOut:
        case engine::HttpOutcome::NetworkFailure:
        case engine::HttpOutcome::InvalidRequest:
            return BackendError::HttpRequest(std::string(engine::HttpOutcomeName(response.outcome)) + ": " +
                                             response.error);
    }
    int code = 0;
    std::string message;
    const json body = Parse(response.body);
    if (body.is_object()) {
        if (const auto c = body.find("code"); c != body.end() && c->is_number_integer()) {
            const auto wide = c->get<std::int64_t>();
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) code = int(wide);
        }
        message = StringAt(body, "message");
    }
    if (message.empty()) message = "The server answered with status " + std::to_string(response.status) + ".";
    return BackendError::ServerResponse(response.status, code, std::move(message));
}

}  // namespace vexa
