/*
 * Tests how a server address is parsed and which addresses the client will talk to. The endpoint
 * is checked alone through tables; then a client is given a refused endpoint, to show that the
 * rule is applied when a call is made and not just reported.
 */
#include "backend/client/ServerEndpoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/client/GameServerClient.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

TEST(ServerEndpointTest, AnAddressSettingReplacesSchemeHostAndPortOnlyWhenItReads) {
    struct Case {
        std::string address;
        bool applies;
        std::string baseUrl;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:7351", true, "http://127.0.0.1:7351"},
        {"https://game.example:443", true, "https://game.example:443"},
        {"ftp://host:21", false, "http://127.0.0.1:7350"},
        {"http://host", false, "http://127.0.0.1:7350"},
        {"http://host:0", false, "http://127.0.0.1:7350"},
        {"http://host:70000", false, "http://127.0.0.1:7350"},
        {"http://host:12x", false, "http://127.0.0.1:7350"},
        {"http://user@host:80", false, "http://127.0.0.1:7350"},
        {"host:80", false, "http://127.0.0.1:7350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ServerEndpoint endpoint;
        // Marked beforehand to show that an address never touches the key, whether it applies or
        // not.
        endpoint.serverKey = "kept";
        EXPECT_EQ(endpoint.ApplyAddress(c.address), c.applies);
        EXPECT_EQ(endpoint.BaseUrl(), c.baseUrl);
        EXPECT_EQ(endpoint.serverKey, "kept");
    }
}

TEST(ServerEndpointTest, PlainHttpIsSafeOnlyToThisMachine) {
    struct Case {
        std::string scheme;
        std::string host;
        bool safe;
    };
    const std::vector<Case> cases = {
        {"http", "127.0.0.1", true},     {"http", "localhost", true},     {"http", "::1", true},
        {"https", "game.example", true}, {"http", "game.example", false}, {"http", "10.0.0.2", false},
        {"gopher", "127.0.0.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme + "://" + c.host);
        ServerEndpoint endpoint;
        endpoint.scheme = c.scheme;
        endpoint.host = c.host;
        EXPECT_EQ(endpoint.IsTransportSafe(), c.safe);
    }
}

class GameServerClientTransportTest : public test::EngineFixture {};

TEST_F(GameServerClientTransportTest, APlainHttpServerElsewhereIsRefusedBeforeAnythingIsSent) {
    ServerEndpoint endpoint;
    // The scheme keeps its default of http, so changing the host is enough to make the endpoint
    // unacceptable.
    endpoint.host = "game.example";
    GameServerClient client(endpoint);
    const auto task = client.AuthenticateDevice("device-0123456789", true, nullptr);
    // No tick has run since the call, so the refusal must have been decided within it.
    ASSERT_TRUE(task.IsCompleted());  // no request was made
    const auto result = task.Get();
    ASSERT_TRUE(result.Failed());
    // The same kind as a refused connection, so callers need no separate branch for this case.
    EXPECT_EQ(result.Exception()->Kind(), BackendErrorKind::HttpRequest);
}

}  // namespace
}  // namespace vexa
