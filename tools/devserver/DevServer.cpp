/*
 * Answers an HTTP API for accounts, sessions, stored objects and server functions, keeping its
 * data in a DevStore. The constructor registers the routes; then the order is Bind, then Run,
 * which blocks its thread until Stop is called from another. A guarded request first meets any
 * planned fault, then takes the store's lock, has its credentials checked where the route asks for
 * them, and works on the store. Session expiry and storage times both come from Now, the system
 * clock plus an offset, so moving that offset shifts them together.
 */
#include "tools/devserver/DevServer.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tools/devserver/DevStore.h"
#include "tools/devserver/FaultPlan.h"

namespace vexa::devserver {

namespace {

using nlohmann::json;

// gRPC codes the API's error bodies carry beside the HTTP status (the gateway's mapping: invalid argument 400,
// not found 404, already exists and aborted 409, unauthenticated 401).
constexpr int kInvalidArgument = 3;
constexpr int kNotFound = 5;
constexpr int kAlreadyExists = 6;
constexpr int kAborted = 10;
constexpr int kInternal = 13;
constexpr int kUnauthenticated = 16;

// Gives the usual code for a status. Two codes share 409, and this picks aborted, so a caller that
// means "already exists" has to pass that code to Fail itself: a taken user name then answers 6
// and not 10.
int CodeForStatus(int status) {
    switch (status) {
        case 400:
            return kInvalidArgument;
        case 401:
            return kUnauthenticated;
        case 404:
            return kNotFound;
        case 409:
            return kAborted;
        default:
            return kInternal;
    }
}

// A negative code means "derive it from the status". Handlers write "return Fail(...)" to answer
// and leave in one statement, which works because both return nothing.
void Fail(httplib::Response& response, int status, const std::string& message, int code = -1) {
    response.status = status;
    const json body{
        {"code", code < 0 ? CodeForStatus(status) : code}, {"message", message}, {"details", json::array()}};
    response.set_content(body.dump(), "application/json");
}

void Answer(httplib::Response& response, const json& body) {
    response.status = 200;
    response.set_content(body.dump(), "application/json");
}

json ParseBody(const httplib::Request& request) {
    // Parsing is told not to throw. Malformed text gives a discarded value that is neither an
    // object nor a string, so the type checks in the handlers turn it away like any body of the
    // wrong shape.
    return json::parse(request.body, nullptr, false);
}

// A missing field, a field of another type and a body that is no object all read as empty text, so
// callers have one case to refuse and need no check of their own before calling.
std::string StringAt(const json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto it = object.find(name);
    return (it != object.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// Base64 with '-' and '_' in place of '+' and '/', and without padding. Bytes enter the buffer at
// the low end and leave in groups of six from the top. The single byte 77 gives 77 >> 2 = 19, 'T',
// and leaves two bits. Old bits stay in the buffer and may run off its top, which does no harm
// because the mask keeps just the six wanted.
std::string Base64Url(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<std::uint8_t>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(buffer >> bits) & 63];
        }
    }
    // The bits left over are moved up to fill a group of six with zeros below: for the byte 77
    // that is (77 << 4) & 63 = 16, 'Q', so the text is "TQ".
    if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 63];
    return out;
}

std::string Random(int bytes) {
    // Every thread has its own engine, seeded on that thread's first call, so threads share no
    // generator state. The argument counts raw bytes and the text comes out longer: 12 bytes give
    // 16 characters and 24 give 32.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::string raw;
    for (int i = 0; i < bytes; ++i)
        raw += static_cast<char>(engine() & 0xFF);
    return Base64Url(raw);
}

// A token in the three-part form clients read the payload of; the last part is random, and the server knows its
// tokens by their whole text.
std::string MakeToken(const json& claims) {
    return Base64Url(R"({"alg":"none","typ":"JWT"})") + "." + Base64Url(claims.dump()) + "." + Random(24);
}

// The owner of objects no client writes; a read naming no user asks for its objects.
constexpr const char* kSystemUserId = "00000000-0000-0000-0000-000000000000";

// Storage times as the API gives them to REST clients: RFC 3339 in UTC.
std::string Rfc3339(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    char text[32];
    // The time 1709208000 comes out as 2024-02-29T12:00:00Z. gmtime_r fills the caller's own
    // structure, where gmtime would use one shared by all threads. A time it cannot express
    // throws, and the guard around the handlers makes that a 500 answer.
    if (gmtime_r(&time, &utc) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0) {
        throw std::runtime_error("devserver: a time out of range");
    }
    return text;
}

// Why a user name asked for is refused, or empty when it may be used.
std::string UsernameProblem(const std::string& username) {
    // The limit counts bytes, so a name with letters outside ASCII reaches it with fewer than 128
    // characters.
    if (username.empty() || username.size() > 128) return "Username invalid, must be 1-128 bytes.";
    for (const char c : username) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters in the comparison below. The cast keeps them at 0x80 and above.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return "Username invalid, no spaces or control characters allowed.";
    }
    return {};
}

// A permission of a written object: left out, the owner's own (1); none when it is no whole number in [0, max].
std::optional<int> Permission(const json& object, const char* name, int max) {
    // The object must already be known to be one. No value and the value 1 both give 1, while 1.0
    // and "1" are refused because they are not whole numbers in the JSON.
    const auto it = object.find(name);
    if (it == object.end()) return 1;
    if (!it->is_number_integer()) return std::nullopt;
    // Read at 64 bits and compared before it is narrowed, so a huge number cannot wrap round into
    // the allowed range.
    const auto value = it->get<std::int64_t>();
    if (value < 0 || value > max) return std::nullopt;
    return static_cast<int>(value);
}

// Appends `text` as a JSON string. Everything stored came in as JSON, so it is UTF-8 already: only the quote, the
// backslash and the control characters are escaped, and the runs between them are copied whole (a save's value is
// JSON text, escaped on every read).
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Start of the stretch not copied yet. For the text a"b, the quote at 1 makes the loop copy
    // "a", write the escaped quote and set the start to 2; the "b" is copied after the loop.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.substr(run, i - run));
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
        run = i + 1;
    }
    // Copies what follows the last escape, or the whole text when nothing needed one.
    out.append(text.substr(run));
    out += '"';
}

// The read's answer: the objects in the order asked for. Written out directly rather than built as a document, which
// would copy and then escape each value byte by byte.
std::string StorageObjectsAnswer(const std::vector<StoredObject>& objects) {
    // An estimate that spares most regrowth: a quarter more than each value for its escapes and
    // 256 bytes for an object's other fields. One value of 1000 bytes reserves 16 + 1250 + 256 =
    // 1522. A text that outgrows it is still correct, as the string then grows by itself.
    std::size_t size = 16;
    for (const StoredObject& object : objects)
        size += object.value.size() * 5 / 4 + 256;
    std::string out;
    out.reserve(size);
    out += R"({"objects":[)";
    for (const StoredObject& object : objects) {
        // The first object is recognised by its address, which needs the loop to run by reference;
        // a copy would have another address and put a comma before the first object.
        if (&object != objects.data()) out += ',';
        out += R"({"collection":)";
        AppendJsonString(out, object.collection);
        out += R"(,"key":)";
        AppendJsonString(out, object.key);
        out += R"(,"userId":)";
        AppendJsonString(out, object.userId);
        out += R"(,"value":)";
        AppendJsonString(out, object.value);
        out += R"(,"version":)";
        AppendJsonString(out, object.version);
        out += R"(,"permissionRead":)" + std::to_string(object.permissionRead);
        out += R"(,"permissionWrite":)" + std::to_string(object.permissionWrite);
        // The times go in without escaping because Rfc3339 yields digits and plain punctuation.
        // The quote that closes each time is at the start of the next literal.
        out += R"(,"createTime":")" + Rfc3339(object.createTime);
        out += R"(","updateTime":")" + Rfc3339(object.updateTime) + R"("})";
    }
    out += "]}";
    return out;
}

// A JSON text that is an object: valid JSON whose first character past white space opens one.
bool IsJsonObject(const std::string& text) {
    // Arrays and numbers are valid JSON too, hence the look at the first character. It comes
    // before the full check, so "[1]" is refused without being parsed, and accept then checks the
    // text without building a document.
    const auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{' && json::accept(text);
}

// Creating is the default: a request without the parameter creates, and so does every value but
// the exact text "false".
bool QueryCreate(const httplib::Request& request) {
    return !request.has_param("create") || request.get_param_value("create") != "false";
}

// Google credentials of the local server: "desktop:NAME" (the desktop sign-in's code) is the identity NAME, any
// other non-empty text is itself the identity; "invalid" is refused.
std::string GoogleIdentity(const std::string& token) {
    // An empty result means refused. The 8 is the length of "desktop:", so "desktop:ann" and "ann"
    // both become "google-ann" and reach the same account.
    if (token.empty() || token == "invalid") return {};
    if (token.rfind("desktop:", 0) == 0) return "google-" + token.substr(8);
    return "google-" + token;
}

// Takes the session variables from the body and drops those that are not strings: {"a":"x","b":2}
// gives {"a":"x"}. The result is an object in every case, empty when the body has none.
json VarsOf(const json& body) {
    if (body.is_object()) {
        if (const auto it = body.find("vars"); it != body.end() && it->is_object()) {
            json vars = json::object();
            for (const auto& [key, value] : it->items()) {
                if (value.is_string()) vars[key] = value;
            }
            return vars;
        }
    }
    return json::object();
}

}  // namespace

// The argument is moved into options_, so the store's path has to be read from the member and not
// from the emptied parameter.
DevServer::DevServer(DevServerOptions options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::Server>()),
      store_(std::make_unique<DevStore>(options_.database)),
      faults_(std::make_unique<FaultPlan>()) {
    // Answers are small: without this each one waits out the client's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    Routes();
}

DevServer::~DevServer() {
    // Stop asks the server to end but does not wait for Run to return. The owner has to join the
    // thread that is in Run before the object is destroyed, since Run still uses its members.
    Stop();
}

// Port 0 lets the system choose one, and the result is the port really taken, or -1 when binding
// fails. Run listens on what was bound here, so this has to succeed first.
int DevServer::Bind(const std::string& host, int port) {
    if (port == 0) return server_->bind_to_any_port(host);
    return server_->bind_to_port(host, port) ? port : -1;
}

void DevServer::Run() {
    server_->listen_after_bind();
}

void DevServer::Stop() {
    // Set before the server is stopped, so a planned delay that is still waiting sees it within
    // about 10 milliseconds and lets its request thread finish.
    stopping_ = true;
    server_->stop();
}

// Whole seconds since the epoch, shifted by the clock control. The handlers that read or move the
// offset are guarded, so it changes under the store's lock; a new caller has to hold that lock as
// well.
std::int64_t DevServer::Now() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + clockOffset_;
}

// True means that the response is already filled and the handler must not run. A delay answers
// false once it is over, because the request is then handled as usual.
bool DevServer::PlayFault(const httplib::Request& request, httplib::Response& response) {
    const auto fault = faults_->Take(request.path);
    if (!fault) return false;
    switch (fault->kind) {
        case FaultKind::Status:
            Fail(response, fault->status, "Planned fault.");
            return true;
        case FaultKind::Drop:
            // Promise a body and give none: the client sees the connection end mid-answer.
            response.set_content_provider(64, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return true;
        case FaultKind::Delay: {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(fault->delayMilliseconds);
            // Waits in short sleeps rather than one long one, so that Stop can cut the delay off.
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return false;  // then answer as usual, too late for a client with a shorter limit
        }
    }
    return false;
}

bool DevServer::CheckServerKey(const httplib::Request& request, httplib::Response& response) {
    // Basic authorization with the key as the user name and nothing after the colon. The URL form
    // is turned into standard base64 by swapping two characters and padding to a multiple of four,
    // and the whole header is then compared as text.
    const std::string expected = "Basic " + [&] {
        // Standard base64 of "key:".
        std::string url = Base64Url(options_.serverKey + ":");
        for (char& c : url) {
            if (c == '-') c = '+';
            if (c == '_') c = '/';
        }
        while (url.size() % 4 != 0)
            url += '=';
        return url;
    }();
    if (request.get_header_value("Authorization") == expected) return true;
    Fail(response, 401, "Server key invalid");
    return false;
}

// Checks the form of a requested name before the account is looked up. A malformed name is
// therefore refused even on a known device, where a well-formed one would be ignored. A name left
// out or empty counts as none asked for.
bool DevServer::RegistrationNameValid(const httplib::Request& request, httplib::Response& response) {
    if (!request.has_param("username")) return true;
    const std::string username = request.get_param_value("username");
    if (username.empty()) return true;
    if (const std::string problem = UsernameProblem(username); !problem.empty()) {
        Fail(response, 400, problem);
        return false;
    }
    return true;
}

// Asked just when a new account is about to be made. The caller holds the store's lock from here
// to CreateAccount, so no other request can take the name in between.
bool DevServer::RegistrationNameFree(const std::string& username, httplib::Response& response) {
    if (username.empty() || !store_->UserOfUsername(username)) return true;
    Fail(response, 409, "Username is already in use.", kAlreadyExists);
    return false;
}

// Returns the player's id, or empty text after it has already written the 401 answer, so a caller
// that gets empty text must return without answering again.
std::string DevServer::Authorize(const httplib::Request& request, httplib::Response& response) {
    const std::string header = request.get_header_value("Authorization");
    if (header.rfind("Bearer ", 0) == 0) {
        // The 7 is the length of "Bearer ". The lookup asks for a session token and passes the
        // server's own time, so advancing the clock is enough to make a session expire.
        if (auto owner = store_->TokenOwner(header.substr(7), TokenKind::Auth, Now())) return *owner;
    }
    Fail(response, 401, "Auth token invalid");
    return {};
}

// Makes a session token and a refresh token and records both in the store. What they claim is for
// the client to read; the store's record is what later requests are checked against. Both use the
// one reading of the clock, so the expiry a client sees is the one recorded. The answer comes back
// as JSON text, which the handlers parse again.
std::string DevServer::IssueSession(const std::string& userId, const std::string& varsJson, bool created) {
    const auto account = store_->GetAccount(userId);
    const std::int64_t now = Now();
    const json vars = json::parse(varsJson, nullptr, false);
    const json claims{{"tid", Random(12)},
                      {"uid", userId},
                      {"usn", account ? account->username : std::string()},
                      {"vrs", vars.is_object() ? vars : json::object()},
                      {"exp", now + options_.tokenSeconds},
                      {"iat", now}};
    const json refreshClaims{{"tid", Random(12)},
                             {"uid", userId},
                             {"usn", account ? account->username : std::string()},
                             {"vrs", vars.is_object() ? vars : json::object()},
                             {"exp", now + options_.refreshSeconds},
                             {"iat", now}};
    const std::string token = MakeToken(claims);
    const std::string refresh = MakeToken(refreshClaims);
    store_->IssueToken(token, TokenKind::Auth, userId, now + options_.tokenSeconds);
    store_->IssueToken(refresh, TokenKind::Refresh, userId, now + options_.refreshSeconds);
    return json{{"created", created}, {"token", token}, {"refreshToken", refresh}}.dump();
}

void DevServer::Routes() {
    auto& s = *server_;
    // Each handler runs under the store's lock, after any planned fault for its path.
    auto guarded = [this](auto handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            // Before the lock, so a planned delay holds up its own request and not those of other
            // clients.
            if (PlayFault(request, response)) return;
            // Held for the whole handler, which makes a check and the write that follows it one
            // step to other requests. The handlers count on this and take no lock themselves; the
            // mutex must not be locked again inside one.
            std::lock_guard lock(storeMutex_);
            try {
                handler(request, response);
            } catch (const std::exception& e) {
                // An exception from the store or from reading JSON becomes an ordinary error
                // answer in the same form as the others.
                Fail(response, 500, e.what());
            }
        };
    };

    // Outside the guard: it waits for no lock, and a fault planned for its path is not played.
    s.Get("/healthcheck",
          [](const httplib::Request&, httplib::Response& response) { Answer(response, json::object()); });
    // The publishing SDK's time service, so a game on this machine counts as online with this server alone. The
    // bearer token it sends is not checked: the answer is the time and nothing else.
    s.Get("/info", guarded([this](const httplib::Request&, httplib::Response& response) {
              Answer(response, json{{"ts_int", Now()}});
          }));

    // Test controls.
    s.Post("/devserver/faults", [this](const httplib::Request& request, httplib::Response& response) {
        // The fault controls stay outside the guard too, so a fault planned for this path cannot
        // keep a test from adding or clearing faults.
        const json body = ParseBody(request);
        Fault fault;
        fault.path = StringAt(body, "path");
        const std::string kind = StringAt(body, "kind");
        // Any other kind, or none, is a status fault, and with nothing more said it answers 500
        // once.
        fault.kind = kind == "drop" ? FaultKind::Drop : kind == "delay" ? FaultKind::Delay : FaultKind::Status;
        // value() throws on anything but an object. A body that is none has an empty path as well
        // and is refused just below.
        if (body.is_object()) {
            fault.status = body.value("status", 500);
            fault.delayMilliseconds = body.value("delayMs", 0);
            fault.times = body.value("times", 1);
        }
        if (fault.path.empty()) return Fail(response, 400, "A fault needs a path.");
        faults_->Add(std::move(fault));
        Answer(response, json::object());
    });
    s.Delete("/devserver/faults", [this](const httplib::Request&, httplib::Response& response) {
        faults_->Clear();
        Answer(response, json::object());
    });
    s.Post(
        "/devserver/clock", guarded([this](const httplib::Request& request, httplib::Response& response) {
            const json body = ParseBody(request);
            if (!body.is_object() || !body.contains("advanceSeconds") || !body["advanceSeconds"].is_number_integer()) {
                return Fail(response, 400, "advanceSeconds expected");
            }
            // Steps add up: two advances of 3600 put the clock two hours ahead. A negative step
            // moves it back, and 0 just reports the time.
            clockOffset_ += body["advanceSeconds"].get<std::int64_t>();
            Answer(response, json{{"now", Now()}});
        }));

    s.Post("/v2/account/authenticate/device",
           guarded([this](const httplib::Request& request, httplib::Response& response) {
               if (!CheckServerKey(request, response) || !RegistrationNameValid(request, response)) return;
               const json body = ParseBody(request);
               const std::string id = StringAt(body, "id");
               if (id.size() < 10 || id.size() > 128) {
                   return Fail(response, 400, "Device ID invalid, must be 10-128 bytes.");
               }
               auto user = store_->UserOfDevice(id);
               bool created = false;
               // A known device goes straight to a session, and the create and username parameters
               // play no part. For an unknown one the order matters: whether creating is allowed
               // is settled first, then whether the name is free, so a refusal leaves no account
               // behind.
               if (!user) {
                   if (!QueryCreate(request)) return Fail(response, 404, "User account not found.");
                   const std::string username = request.get_param_value("username");
                   if (!RegistrationNameFree(username, response)) return;
                   user = store_->CreateAccount(id, {}, username);
                   created = true;
               }
               Answer(response, json::parse(IssueSession(*user, VarsOf(body).dump(), created)));
           }));

    s.Post("/v2/account/authenticate/google",
           guarded([this](const httplib::Request& request, httplib::Response& response) {
               if (!CheckServerKey(request, response) || !RegistrationNameValid(request, response)) return;
               const json body = ParseBody(request);
               const std::string googleId = GoogleIdentity(StringAt(body, "token"));
               if (googleId.empty()) return Fail(response, 401, "Could not authenticate Google profile.");
               auto user = store_->UserOfGoogle(googleId);
               bool created = false;
               // The same steps as for a device, with the Google identity as the key and no device
               // given to the new account.
               if (!user) {
                   if (!QueryCreate(request)) return Fail(response, 404, "User account not found.");
                   const std::string username = request.get_param_value("username");
                   if (!RegistrationNameFree(username, response)) return;
                   user = store_->CreateAccount({}, googleId, username);
                   created = true;
               }
               Answer(response, json::parse(IssueSession(*user, VarsOf(body).dump(), created)));
           }));

    s.Post("/v2/account/session/refresh", guarded([this](const httplib::Request& request, httplib::Response& response) {
               if (!CheckServerKey(request, response)) return;
               const json body = ParseBody(request);
               const std::string refresh = StringAt(body, "token");
               // The refresh token itself says who the player is, so this route takes the server
               // key and no session. It must be of the refresh kind and not expired by the
               // server's clock.
               const auto user = store_->TokenOwner(refresh, TokenKind::Refresh, Now());
               if (!user) return Fail(response, 401, "Refresh token invalid or expired.");
               if (!store_->GetAccount(*user)) return Fail(response, 404, "User account not found.");
               // The variables come from this request; those of the earlier session are not
               // carried over.
               Answer(response, json::parse(IssueSession(*user, VarsOf(body).dump(), false)));
           }));

    s.Post("/v2/session/logout", guarded([this](const httplib::Request& request, httplib::Response& response) {
               if (Authorize(request, response).empty()) return;
               const json body = ParseBody(request);
               // The header shows that the caller has a session, while the body names the tokens
               // to end.
               store_->RevokeToken(StringAt(body, "token"));
               store_->RevokeToken(StringAt(body, "refreshToken"));
               Answer(response, json::object());
           }));

    s.Get("/v2/account", guarded([this](const httplib::Request& request, httplib::Response& response) {
              const std::string user = Authorize(request, response);
              if (user.empty()) return;
              const auto account = store_->GetAccount(user);
              if (!account) return Fail(response, 404, "User account not found.");
              json devices = json::array();
              for (const auto& id : account->deviceIds)
                  devices.push_back({{"id", id}});
              json userJson{{"id", account->id},
                            {"username", account->username},
                            {"displayName", account->displayName},
                            {"metadata", account->metadata}};
              // The field is left out altogether for an account with no Google identity, rather
              // than sent empty.
              if (!account->googleId.empty()) userJson["googleId"] = account->googleId;
              Answer(response, json{{"user", userJson}, {"devices", devices}});
          }));

    s.Put("/v2/account", guarded([this](const httplib::Request& request, httplib::Response& response) {
              const std::string user = Authorize(request, response);
              if (user.empty()) return;
              const json body = ParseBody(request);
              // An unset optional tells the store to leave that field alone, which is different
              // from an empty text: an empty display name is passed on, and an empty user name is
              // refused below.
              std::optional<std::string> username;
              std::optional<std::string> displayName;
              if (body.is_object() && body.contains("username") && body["username"].is_string()) {
                  username = body["username"].get<std::string>();
              }
              if (body.is_object() && body.contains("displayName") && body["displayName"].is_string()) {
                  displayName = body["displayName"].get<std::string>();
              }
              if (username) {
                  if (const std::string problem = UsernameProblem(*username); !problem.empty()) {
                      return Fail(response, 400, problem);
                  }
              }
              if (!store_->UpdateAccount(user, username, displayName)) {
                  return Fail(response, 409, "Username is already in use.", kAlreadyExists);
              }
              Answer(response, json::object());
          }));

    s.Post("/v2/account/link/google", guarded([this](const httplib::Request& request, httplib::Response& response) {
               const std::string user = Authorize(request, response);
               if (user.empty()) return;
               const std::string googleId = GoogleIdentity(StringAt(ParseBody(request), "token"));
               if (googleId.empty()) return Fail(response, 401, "Could not authenticate Google profile.");
               if (!store_->LinkGoogle(user, googleId)) {
                   return Fail(response, 409, "Google ID is already in use.", kAlreadyExists);
               }
               Answer(response, json::object());
           }));

    s.Post("/v2/account/link/device", guarded([this](const httplib::Request& request, httplib::Response& response) {
               const std::string user = Authorize(request, response);
               if (user.empty()) return;
               const std::string id = StringAt(ParseBody(request), "id");
               if (id.size() < 10 || id.size() > 128) return Fail(response, 400, "Device ID invalid.");
               if (!store_->LinkDevice(user, id)) {
                   return Fail(response, 409, "Device ID already in use.", kAlreadyExists);
               }
               Answer(response, json::object());
           }));

    s.Post("/v2/account/unlink/device", guarded([this](const httplib::Request& request, httplib::Response& response) {
               const std::string user = Authorize(request, response);
               if (user.empty()) return;
               // Answers success whatever the store did, so unlinking a device that is not linked
               // is no error to the client.
               store_->UnlinkDevice(user, StringAt(ParseBody(request), "id"));
               Answer(response, json::object());
           }));

    s.Put("/v2/storage", guarded([this](const httplib::Request& request, httplib::Response& response) {
              const std::string user = Authorize(request, response);
              if (user.empty()) return;
              // Not const, because the values are moved out of it below. A save can be large, and
              // this spares a copy of it.
              json body = ParseBody(request);
              if (!body.is_object() || !body.contains("objects") || !body["objects"].is_array()) {
                  return Fail(response, 400, "No objects were submitted.");
              }
              // All or nothing: every object and its version are checked before anything is written.
              std::vector<StoredObject> writes;
              for (auto& object : body["objects"]) {
                  if (!object.is_object()) return Fail(response, 400, "Invalid object.");
                  StoredObject stored;
                  stored.collection = StringAt(object, "collection");
                  stored.key = StringAt(object, "key");
                  // The owner is the caller's own id; a user id in the request's object is not
                  // read, so a player writes under their own name alone.
                  stored.userId = user;
                  if (const auto value = object.find("value"); value != object.end() && value->is_string()) {
                      stored.value = std::move(value->get_ref<std::string&>());
                  }
                  if (stored.collection.empty() || stored.key.empty()) {
                      return Fail(response, 400, "Invalid collection or key.");
                  }
                  if (!IsJsonObject(stored.value)) return Fail(response, 400, "Value must be a JSON object.");
                  const auto read = Permission(object, "permissionRead", 2);
                  if (!read) return Fail(response, 400, "Invalid read permission, must be 0, 1 or 2.");
                  const auto write = Permission(object, "permissionWrite", 1);
                  if (!write) return Fail(response, 400, "Invalid write permission, must be 0 or 1.");
                  stored.permissionRead = *read;
                  stored.permissionWrite = *write;
                  // Compared with the store as it stood before the batch, since nothing has been
                  // written yet. One stale version returns here and drops the objects already
                  // gathered.
                  if (!store_->VersionMatches(stored.collection, stored.key, user, StringAt(object, "version"))) {
                      return Fail(response, 400, "Storage write rejected - version check failed.");
                  }
                  writes.push_back(std::move(stored));
              }
              json acks = json::array();
              store_->InTransaction([&] {
                  for (const StoredObject& stored : writes) {
                      // The versions were checked above under the same lock, so this pass hands
                      // over none. The acknowledgements follow the order of the request, and a
                      // client can match them by position.
                      const auto version = store_->WriteObject(stored, std::string(), Now());
                      acks.push_back({{"collection", stored.collection},
                                      {"key", stored.key},
                                      {"version", *version},
                                      {"userId", user}});
                  }
              });
              Answer(response, json{{"acks", acks}});
          }));

    s.Post("/v2/storage", guarded([this](const httplib::Request& request, httplib::Response& response) {
               const std::string user = Authorize(request, response);
               if (user.empty()) return;
               const json body = ParseBody(request);
               std::vector<StoredObject> objects;
               if (body.is_object() && body.contains("objectIds") && body["objectIds"].is_array()) {
                   for (const auto& id : body["objectIds"]) {
                       std::string owner = StringAt(id, "userId");
                       if (owner.empty()) owner = kSystemUserId;
                       // An object that is missing or may not be read is skipped without an error,
                       // so the answer can be shorter than the request and has to be matched by
                       // collection and key. The caller's own objects come back even with read
                       // permission 0.
                       auto object = store_->ReadObject(StringAt(id, "collection"), StringAt(id, "key"), owner);
                       // Another user's object is readable only with public read permission.
                       if (!object || (owner != user && object->permissionRead < 2)) continue;
                       objects.push_back(std::move(*object));
                   }
               }
               response.status = 200;
               response.body = StorageObjectsAnswer(objects);
               response.set_header("Content-Type", "application/json");
           }));

    s.Put("/v2/storage/delete", guarded([this](const httplib::Request& request, httplib::Response& response) {
              const std::string user = Authorize(request, response);
              if (user.empty()) return;
              const json body = ParseBody(request);
              if (!body.is_object() || !body.contains("objectIds") || !body["objectIds"].is_array()) {
                  return Fail(response, 400, "No objects were submitted.");
              }
              // All or nothing, as a write.
              for (const auto& id : body["objectIds"]) {
                  // Looks among the caller's own objects whatever user the request names. The
                  // first mismatch ends the request before the deleting pass has begun, and the
                  // lock keeps the versions as checked until then.
                  if (!store_->VersionMatches(StringAt(id, "collection"), StringAt(id, "key"), user,
                                              StringAt(id, "version"))) {
                      return Fail(response, 400, "Storage delete rejected - version check failed.");
                  }
              }
              store_->InTransaction([&] {
                  for (const auto& id : body["objectIds"])
                      store_->DeleteObject(StringAt(id, "collection"), StringAt(id, "key"), user, std::string());
              });
              Answer(response, json::object());
          }));

    // Server functions: "echo" answers its payload; the user-metadata function merges into the account's metadata.
    s.Post(R"(/v2/rpc/([A-Za-z0-9_.\-]+))",
           guarded([this](const httplib::Request& request, httplib::Response& response) {
               const std::string user = Authorize(request, response);
               if (user.empty()) return;
               // The name is the part of the path the route's pattern captured. The pattern allows
               // no slash, so a path with a further part does not reach this handler.
               const std::string id = request.matches[1];
               // The body is the payload as a JSON string.
               const json body = ParseBody(request);
               // The payload is encoded twice: the body is a JSON string whose text is JSON again.
               // A body of any other kind gives an empty payload, which echo returns as it is and
               // the metadata function refuses.
               const std::string payload = body.is_string() ? body.get<std::string>() : std::string();
               if (id == "echo") return Answer(response, json{{"id", id}, {"payload", payload}});
               if (id == "gamekit_client_user_update_metadata_rpc") {
                   const json update = json::parse(payload, nullptr, false);
                   if (!update.is_object()) return Fail(response, 400, "The metadata must be a JSON object.");
                   const auto account = store_->GetAccount(user);
                   if (!account) return Fail(response, 404, "User account not found.");
                   json metadata = json::parse(account->metadata, nullptr, false);
                   // Stored metadata that does not read as an object is replaced by an empty one,
                   // so the update still has something to merge into.
                   if (!metadata.is_object()) metadata = json::object();
                   // The merge goes one level deep: {"a":1,"b":{"x":1}} updated with {"b":{"y":2}}
                   // becomes {"a":1,"b":{"y":2}}. A null is stored as a value and does not remove
                   // its key.
                   for (const auto& [key, value] : update.items())
                       metadata[key] = value;
                   store_->SetMetadata(user, metadata.dump());
                   return Answer(response, json{{"id", id}, {"payload", "{}"}});
               }
               Fail(response, 404, "RPC function not found");
           }));
}

}  // namespace vexa::devserver
