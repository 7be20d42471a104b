/*
 * Runs a real server on its own thread and checks its answers over HTTP. The fixture binds a free
 * port, starts the thread and registers a first player, whose token the helpers use unless a test
 * hands them another. Requests go through Send, with As and Authenticate adding the authorization
 * and Write, Read and Mine shaping the storage calls. Tests that depend on time move the server's
 * clock with its control route rather than wait.
 */
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace vexa::devserver {
namespace {

using nlohmann::json;

// What the server answered: its status and its body read as JSON (null when it is not).
struct Answer {
    int status = 0;
    json body;

    // The gRPC code of an error body.
    int code() const { return body.is_object() ? body.value("code", -1) : -1; }
};

// Seconds since the epoch of an RFC 3339 time in UTC ("2024-02-29T12:00:00Z"); -1 for any other text.
std::int64_t ParseUtc(const std::string& text) {
    // The pattern is matched against the whole text first, because strptime stops where its format
    // ends and would let trailing text pass. It also holds every field to its full width.
    static const std::regex form(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");
    if (!std::regex_match(text, form)) return -1;
    std::tm utc{};
    if (strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc) == nullptr) return -1;
    // timegm reads the fields as UTC, where mktime would shift them by the machine's time zone.
    return static_cast<std::int64_t>(timegm(&utc));
}

// The server in this process on a free port, spoken to over HTTP as a client would: the exact answers, statuses and
// error codes, not what a client makes of them.
class DevServerTest : public ::testing::Test {
protected:
    // The port is bound before the thread starts, so port_ is known by the first request. A failed
    // assertion here skips the test's body, but TearDown still runs, possibly with no thread
    // started, which is why it asks joinable first.
    void SetUp() override {
        port_ = server_.Bind("127.0.0.1", 0);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.Run(); });
        token_ = Register("device-0123456789");
        ASSERT_FALSE(token_.empty());
    }
    void TearDown() override {
        // Run returns once the server is stopped, so a join before this call would wait for ever.
        server_.Stop();
        if (thread_.joinable()) thread_.join();
    }

    // Makes one request with a client of its own, so no connection carries over from one call to
    // the next. A method other than GET and PUT goes out as POST, and a GET leaves the body out. A
    // null body is sent as empty text. When no answer comes at all the status stays 0, which no
    // expected status equals.
    Answer Send(const std::string& method, const std::string& path, const json& body,
                const std::string& authorization) {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(5);
        const httplib::Headers headers = {{"Authorization", authorization}};
        const std::string text = body.is_null() ? std::string() : body.dump();
        httplib::Result result = method == "GET"   ? client.Get(path.c_str(), headers)
                                 : method == "PUT" ? client.Put(path.c_str(), headers, text, "application/json")
                                                   : client.Post(path.c_str(), headers, text, "application/json");
        if (!result) return {};
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    // As the player holding `token` (this test's first player when empty).
    Answer As(const std::string& method, const std::string& path, const json& body = nullptr,
              const std::string& token = {}) {
        // An empty token falls back to token_ at the time of the call, so a test that replaces
        // token_ moves all later calls to the new session.
        return Send(method, path, body, "Bearer " + (token.empty() ? token_ : token));
    }
    // Device authentication with the query given ("create=true&username=x"), under the default server key.
    Answer Authenticate(const std::string& deviceId, const std::string& query) {
        return Send("POST", "/v2/account/authenticate/device?" + query, json{{"id", deviceId}},
                    "Basic ZGVmYXVsdGtleTo=");
    }
    // A new account's session token, or empty.
    std::string Register(const std::string& deviceId, const std::string& username = {}) {
        const Answer answer = Authenticate(deviceId, "create=true" + (username.empty() ? "" : "&username=" + username));
        return answer.status == 200 ? answer.body.value("token", "") : std::string();
    }
    std::string Username(const std::string& token = {}) {
        return As("GET", "/v2/account", nullptr, token).body["user"].value("username", "");
    }

    static json Object(const std::string& key, const std::string& value, json extra = json::object()) {
        json object{{"collection", "Default"}, {"key", key}, {"value", value}};
        // The extra fields are laid over the three basic ones, so a case can add a version or a
        // permission, or replace a basic field by naming it again.
        object.update(extra);
        return object;
    }
    Answer Write(std::vector<json> objects, const std::string& token = {}) {
        // All the objects travel in one request, which makes them one batch to the server.
        return As("PUT", "/v2/storage", json{{"objects", objects}}, token);
    }
    // The objects the read answered, in its order.
    json Read(std::vector<json> ids, const std::string& token = {}) {
        const Answer answer = As("POST", "/v2/storage", json{{"objectIds", ids}}, token);
        // An EXPECT, since a fatal assertion cannot be used in a function that returns a value. A
        // refused read therefore shows as a failure here, and perhaps as an empty list to the
        // caller.
        EXPECT_EQ(answer.status, 200);
        return answer.body.value("objects", json::array());
    }
    json Mine(const std::string& key) {
        // The user id has to be named, as a read without one does not look at the caller's
        // objects. It is fetched with token_, so this reads as the current first player even after
        // another player has written.
        return Read({{{"collection", "Default"}, {"key", key}, {"userId", UserId()}}});
    }
    std::string UserId() { return As("GET", "/v2/account").body["user"].value("id", ""); }

    // The framework makes a new fixture for each test, so a clock moved or an account made in one
    // test is not carried to the next through this server object.
    DevServer server_{DevServerOptions{}};
    std::thread thread_;
    int port_ = -1;
    std::string token_;
};

// The game's time service asks `/info` with its own bearer token, which is no session here: the server's clock
// answers it all the same, moved with the clock control as the storage times are.
TEST_F(DevServerTest, TheTimeServiceAnswersTheServersClockToAnyBearer) {
    // Advancing by 0 reads the server's clock without moving it. The checks below allow 60 seconds
    // above this reading for a slow run, and nothing below it.
    const std::int64_t before = As("POST", "/devserver/clock", json{{"advanceSeconds", 0}}).body["now"];
    const Answer time = Send("GET", "/info", nullptr, "Bearer app-token-not-a-session");
    ASSERT_EQ(time.status, 200);
    ASSERT_TRUE(time.body["ts_int"].is_number_integer()) << time.body;
    EXPECT_GE(time.body["ts_int"].get<std::int64_t>(), before);
    EXPECT_LE(time.body["ts_int"].get<std::int64_t>(), before + 60);
    ASSERT_EQ(As("POST", "/devserver/clock", json{{"advanceSeconds", 3600}}).status, 200);
    EXPECT_GE(Send("GET", "/info", nullptr, "Bearer ").body["ts_int"].get<std::int64_t>(), before + 3600);
}

TEST_F(DevServerTest, StorageTimesAreRfc3339InUtcAndGoPast2038) {
    const Answer clock = As("POST", "/devserver/clock", json{{"advanceSeconds", 0}});
    ASSERT_EQ(clock.status, 200);
    // Taken before the write, so the creation time may equal it but not precede it.
    const std::int64_t before = clock.body["now"];
    ASSERT_EQ(Write({Object("PLAYER_SAVE", R"({"level":1})")}).status, 200);
    const json first = Mine("PLAYER_SAVE");
    ASSERT_EQ(first.size(), 1u);
    const std::int64_t created = ParseUtc(first[0]["createTime"].get<std::string>());
    EXPECT_GE(created, before) << first[0]["createTime"];
    EXPECT_LE(created, before + 60);
    EXPECT_EQ(first[0]["updateTime"], first[0]["createTime"]);

    // A rewrite a century on (in a new session: the first one has long expired) keeps the first write's creation
    // time.
    const std::int64_t century = 100LL * 365 * 24 * 3600;
    // The step is 3,153,600,000 seconds, more than a 32-bit signed number holds, hence the LL in
    // its product. It passes 2,147,483,647 on its own, so the last check does not depend on the
    // day the test runs.
    ASSERT_EQ(As("POST", "/devserver/clock", json{{"advanceSeconds", century}}).status, 200);
    // Logging in with create=false shows that the account itself outlived its session, and the new
    // token is what Write and Mine use from here on.
    token_ = Authenticate("device-0123456789", "create=false").body.value("token", "");
    ASSERT_EQ(Write({Object("PLAYER_SAVE", R"({"level":2})")}).status, 200);
    const json later = Mine("PLAYER_SAVE");
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["createTime"], first[0]["createTime"]);
    const std::int64_t updated = ParseUtc(later[0]["updateTime"].get<std::string>());
    EXPECT_GE(updated, created + century) << later[0]["updateTime"];
    EXPECT_GT(updated, 2147483647);
}

TEST_F(DevServerTest, RegistrationTakesTheUsernameQueryAndRefusesATakenOrInvalidOne) {
    ASSERT_FALSE(Register("device-first-000001", "alice").empty());
    struct Case {
        const char* name;
        std::string deviceId;
        std::string query;
        int status;
        int code;  // of the error body, or -1
    };
    // The cases run in order on one server. The second device must stay unknown through all its
    // refusals, or a later case would log in to an existing account instead of registering. The
    // last case asks for a new name on a known device: it logs in, and the name is ignored.
    const std::vector<Case> cases = {
        {"taken by another account", "device-second-00001", "create=true&username=alice", 409, 6},
        {"a space", "device-second-00001", "create=true&username=a%20b", 400, 3},
        {"a control character", "device-second-00001", "create=true&username=a%01b", 400, 3},
        {"longer than 128 bytes", "device-second-00001", "create=true&username=" + std::string(129, 'x'), 400, 3},
        {"an unknown account without create", "device-second-00001", "create=false&username=carol", 404, 5},
        {"the existing account's own device", "device-first-000001", "create=true&username=bob", 200, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Authenticate(c.deviceId, c.query);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.code(), c.code);
    }
    // None of the refusals made an account, and an existing account keeps its name.
    EXPECT_EQ(Authenticate("device-second-00001", "create=false").status, 404);
    const std::string first = Authenticate("device-first-000001", "create=false").body.value("token", "");
    EXPECT_EQ(Username(first), "alice");

    // At 128 bytes the name is the longest one allowed, the other side of the limit from the 129
    // refused above.
    const std::string longest = Register("device-third-000001", std::string(128, 'y'));
    ASSERT_FALSE(longest.empty());
    EXPECT_EQ(Username(longest), std::string(128, 'y'));
    // Renaming onto a taken name is refused the same way.
    const Answer rename = As("PUT", "/v2/account", json{{"username", "alice"}}, longest);
    EXPECT_EQ(rename.status, 409);
    EXPECT_EQ(rename.code(), 6);
    EXPECT_EQ(Username(longest), std::string(128, 'y'));
}

TEST_F(DevServerTest, PermissionsOutOfRangeAreInvalidAndWriteNothing) {
    struct Case {
        const char* name;
        json permissions;
        int status;
    };
    const std::vector<Case> cases = {
        {"read below 0", {{"permissionRead", -1}}, 400},
        {"read above 2", {{"permissionRead", 3}}, 400},
        {"write above 1", {{"permissionWrite", 2}}, 400},
        {"write below 0", {{"permissionWrite", -1}}, 400},
        {"read as text", {{"permissionRead", "1"}}, 400},
        {"the widest allowed", {{"permissionRead", 2}, {"permissionWrite", 1}}, 200},
        {"the narrowest allowed", {{"permissionRead", 0}, {"permissionWrite", 0}}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's place in the table gives it a key of its own, KEY_0 to KEY_6, so an object
        // stored by one case cannot be mistaken for another's.
        const std::string key = std::string("KEY_") + std::to_string(&c - cases.data());
        const Answer answer = Write({Object(key, "{}", c.permissions)});
        EXPECT_EQ(answer.status, c.status);
        const json stored = Mine(key);
        if (c.status != 200) {
            EXPECT_EQ(answer.code(), 3);
            EXPECT_TRUE(stored.empty());
            continue;
        }
        ASSERT_EQ(stored.size(), 1u);
        // Both accepted cases name both permissions. They must, because looking up a missing key
        // with [] on a const JSON object is undefined.
        EXPECT_EQ(stored[0]["permissionRead"], c.permissions["permissionRead"]);
        EXPECT_EQ(stored[0]["permissionWrite"], c.permissions["permissionWrite"]);
    }
}

TEST_F(DevServerTest, AReadNamingNoUserAsksForTheSystemsObjectsNotTheCallers) {
    ASSERT_EQ(Write({Object("PLAYER_SAVE", "{}")}).status, 200);
    // A read that finds nothing is still a success with an empty list: Read itself expects status
    // 200.
    EXPECT_TRUE(Read({{{"collection", "Default"}, {"key", "PLAYER_SAVE"}}}).empty());
    EXPECT_TRUE(Read({{{"collection", "Default"}, {"key", "PLAYER_SAVE"}, {"userId", ""}}}).empty());
    // Shows that the object was there all along, and that the two empty answers came from whose
    // objects were asked for.
    EXPECT_EQ(Mine("PLAYER_SAVE").size(), 1u);
}

TEST_F(DevServerTest, AVersionIsAHashOfTheValue) {
    // Writes one object and returns the version its acknowledgement carries, which saves a second
    // read.
    auto versionAfterWriting = [this](const std::string& key, const std::string& value, const std::string& token) {
        const Answer answer = Write({Object(key, value)}, token);
        EXPECT_EQ(answer.status, 200);
        return answer.body["acks"][0].value("version", "");
    };
    const std::string first = versionAfterWriting("A", R"({"n":1})", token_);
    // The form of the hash is checked, 32 lowercase hexadecimal digits, and not its exact value.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(Mine("A")[0]["version"], first);
    EXPECT_EQ(versionAfterWriting("A", R"({"n":1})", token_), first);
    EXPECT_NE(versionAfterWriting("A", R"({"n":2})", token_), first);
    // The value alone decides: another key, another player.
    EXPECT_EQ(versionAfterWriting("B", R"({"n":1})", Register("device-other-000001")), first);
}

TEST_F(DevServerTest, AFailedVersionCheckIsAnInvalidArgumentAndChangesNothing) {
    const Answer written = Write({Object("A", R"({"n":1})"), Object("B", R"({"n":1})")});
    ASSERT_EQ(written.status, 200);
    // A and B were written with the same value, so this version fits both. The case for C uses it
    // to show that even a version some object really has does not match a missing one.
    const std::string version = written.body["acks"][0]["version"];
    auto id = [](const std::string& key, const std::string& v) {
        return json{{"collection", "Default"}, {"key", key}, {"version", v}};
    };
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        json body;
    };
    // Each case must leave A and B as first written, since the next one starts from the same
    // state. In the two batches the acceptable item stands first, so a server that wrote or
    // deleted as it went would be caught with B already changed.
    const std::vector<Case> cases = {
        {"a write over another version",
         "PUT",
         "/v2/storage",
         {{"objects", {Object("A", "{}", {{"version", "0123"}})}}}},
        {"a write that wants no object yet",
         "PUT",
         "/v2/storage",
         {{"objects", {Object("A", "{}", {{"version", "*"}})}}}},
        {"a write over a missing object",
         "PUT",
         "/v2/storage",
         {{"objects", {Object("C", "{}", {{"version", version}})}}}},
        {"a batch whose second write is stale",
         "PUT",
         "/v2/storage",
         {{"objects", {Object("B", "{}"), Object("A", "{}", {{"version", "0123"}})}}}},
        {"a delete of another version", "PUT", "/v2/storage/delete", {{"objectIds", {id("A", "0123")}}}},
        {"a batch whose second delete is stale",
         "PUT",
         "/v2/storage/delete",
         {{"objectIds", {id("B", ""), id("A", "0123")}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = As(c.method, c.path, c.body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.code(), 3);
        // Other refusals share status 400 and code 3, so the message is what proves that the
        // version was the reason.
        EXPECT_NE(answer.body.value("message", "").find("version check failed"), std::string::npos);
        EXPECT_EQ(Mine("A")[0]["value"], R"({"n":1})");
        EXPECT_EQ(Mine("B")[0]["value"], R"({"n":1})");
        EXPECT_TRUE(Mine("C").empty());
    }
    // The right version goes through.
    EXPECT_EQ(Write({Object("A", R"({"n":2})", {{"version", version}})}).status, 200);
    // The star asks that no object be there yet: it was refused for A above and passes for C,
    // which does not exist.
    EXPECT_EQ(Write({Object("C", "{}", {{"version", "*"}})}).status, 200);
    // The write just above gave A a new value and so a new version; the one taken at the start
    // would be refused by now.
    const std::string now = Mine("A")[0]["version"];
    EXPECT_EQ(As("PUT", "/v2/storage/delete", json{{"objectIds", {id("A", now)}}}).status, 200);
    EXPECT_TRUE(Mine("A").empty());
}

TEST_F(DevServerTest, AWriteBatchWithOneBadObjectWritesNone) {
    // An empty key, a value that is valid JSON but an array, and a value that is not JSON at all.
    // The good object goes first each time, so its absence afterwards shows that nothing was
    // written before the bad one was found.
    for (const json& bad : {Object("", "{}"), Object("BAD", "[1]"), Object("BAD", "not json")}) {
        SCOPED_TRACE(bad.dump());
        const Answer answer = Write({Object("GOOD", "{}"), bad});
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.code(), 3);
        EXPECT_TRUE(Mine("GOOD").empty());
    }
}

}  // namespace
}  // namespace vexa::devserver
