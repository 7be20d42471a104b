/*
 * Drives the client over HTTP against a local server started for each test, and checks what comes
 * back as payload or error. A test calls the client, waits for the task with Await and asks
 * Failed() before it reads the payload or the exception. The fixture's client_ has the right key
 * and the default time limit; tests that need another key, limit or port build a second client
 * from a changed endpoint.
 */
#include "backend/client/GameServerClient.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "tests/backend/DevServerFixture.h"
#include "tests/backend/ServerFaultCases.h"
#include "tests/support/LoopbackHttpServer.h"

namespace vexa {
namespace {

// A fixed id on a fresh server: it has no account until a test makes one.
constexpr const char* kDevice = "device-0123456789";

class GameServerClientTest : public test::DevServerFixture {};

TEST_F(GameServerClientTest, DeviceAuthenticationMakesAnAccountOnlyWhenAskedTo) {
    // The second argument is create. Without it an unknown device gets 404 and no account, which
    // is why the next call can still report Created().
    const auto refused = Await(client_->AuthenticateDevice(kDevice, false, nullptr));
    ASSERT_TRUE(refused.Failed());
    EXPECT_EQ(refused.Exception()->Kind(), BackendErrorKind::ServerResponse);
    EXPECT_EQ(refused.Exception()->StatusCode(), 404);

    const SessionVars vars = {{"device_id", "engine-id"}, {"version", "2.7.15"}, {"test_group", ""}};
    const auto made = Await(client_->AuthenticateDevice(kDevice, true, &vars));
    ASSERT_FALSE(made.Failed()) << made.Exception()->ToString();
    const ServerSessionPtr& session = made.Payload();
    EXPECT_TRUE(session->Created());
    EXPECT_FALSE(session->UserId().empty());
    EXPECT_EQ(session->Vars().at("version"), "2.7.15");
    // Expiry is judged against the fixture's clock, which is passed in.
    EXPECT_FALSE(session->IsExpired(*wallClock_));

    // Known now, so create = false finds it.
    const auto again = Await(client_->AuthenticateDevice(kDevice, false, nullptr));
    ASSERT_FALSE(again.Failed());
    EXPECT_FALSE(again.Payload()->Created());
    EXPECT_EQ(again.Payload()->UserId(), session->UserId());

    const auto account = Await(client_->GetAccount(session));
    ASSERT_FALSE(account.Failed());
    EXPECT_EQ(account.Payload().user.id, session->UserId());
    EXPECT_EQ(account.Payload().deviceIds, std::vector<std::string>{kDevice});
}

TEST_F(GameServerClientTest, AWrongServerKeyIsRefusedWith401) {
    ServerEndpoint endpoint = Endpoint();
    endpoint.serverKey = "not-the-key";
    GameServerClient client(endpoint);
    // Create is true here, so an unknown device is no reason to refuse; that would be a 404 with
    // create off, not the 401 of a wrong key.
    const auto result = Await(client.AuthenticateDevice(kDevice, true, nullptr));
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Exception()->StatusCode(), 401);
}

TEST_F(GameServerClientTest, RefreshGivesNewTokensAndLogoutEndsTheOldOnes) {
    const auto first = Await(client_->AuthenticateDevice(kDevice, true, nullptr));
    ASSERT_FALSE(first.Failed());
    const SessionVars vars = {{"version", "1.2.3"}};
    // The first sign-in sent no vars, so the version read below can only come from this refresh.
    const auto refreshed = Await(client_->SessionRefresh(first.Payload(), &vars));
    ASSERT_FALSE(refreshed.Failed()) << refreshed.Exception()->ToString();
    EXPECT_NE(refreshed.Payload()->AuthToken(), first.Payload()->AuthToken());
    EXPECT_EQ(refreshed.Payload()->UserId(), first.Payload()->UserId());
    EXPECT_EQ(refreshed.Payload()->Vars().at("version"), "1.2.3");

    ASSERT_FALSE(Await(client_->SessionLogout(refreshed.Payload())).Failed());
    const auto afterLogout = Await(client_->GetAccount(refreshed.Payload()));
    ASSERT_TRUE(afterLogout.Failed());
    EXPECT_EQ(afterLogout.Exception()->StatusCode(), 401);
    // The refresh token is tried as well as the auth token: were it still accepted, a logged-out
    // session could bring itself back.
    const auto refreshAfterLogout = Await(client_->SessionRefresh(refreshed.Payload(), nullptr));
    ASSERT_TRUE(refreshAfterLogout.Failed());
    EXPECT_EQ(refreshAfterLogout.Exception()->StatusCode(), 401);
}

TEST_F(GameServerClientTest, EachServerFaultEndsAsItsOwnErrorKind) {
    using test::ServerFault;
    const auto cases = test::ServerFaultCases(
        {ServerFault::Status500, ServerFault::Status401, ServerFault::Dropped, ServerFault::Late});
    // A limit well below the planned delay.
    GameServerClient client(Endpoint(0.25));
    for (const test::ServerFaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Planned just before the request that is to meet it. The case carries the expected kind
        // and status, so one body covers refused, dropped and late answers.
        ASSERT_TRUE(c.Plan(*server_, "/v2/account/authenticate/device"));
        const auto result = Await(client.AuthenticateDevice(kDevice, true, nullptr));
        ASSERT_TRUE(result.Failed());
        EXPECT_EQ(result.Exception()->Kind(), c.kind);
        EXPECT_EQ(result.Exception()->StatusCode(), c.status);
        // A fault lasts its one request.
        EXPECT_FALSE(Await(client_->AuthenticateDevice(kDevice, true, nullptr)).Failed());
    }
}

TEST_F(GameServerClientTest, ErrorTextsNeverCarryTheServerKeyOrTokens) {
    const auto session = Await(client_->AuthenticateDevice(kDevice, true, nullptr));
    ASSERT_FALSE(session.Failed());
    ASSERT_TRUE(server_->FailWithStatus("/v2/account", 500));
    const auto failed = Await(client_->GetAccount(session.Payload()));
    ASSERT_TRUE(failed.Failed());
    const std::string text = failed.Exception()->ToString();
    EXPECT_EQ(text.find("defaultkey"), std::string::npos);
    EXPECT_EQ(text.find(session.Payload()->AuthToken()), std::string::npos);
    // The Debug log is searched as well as the error text, since a token written there would be
    // just as exposed.
    for (const auto& line : Logged(engine::LogType::Debug)) {
        EXPECT_EQ(line.find(session.Payload()->AuthToken()), std::string::npos) << line;
    }
}

// Every coding on offer let a server pick its slowest: the client asks a server elsewhere for gzip alone and this
// machine for no coding at all.
TEST_F(GameServerClientTest, AsksAServerElsewhereForGzipAndThisMachineForNoCoding) {
    struct Case {
        std::string scheme;
        std::string host;
        std::string accepted;
    };
    // The IPv6 loopback is written without brackets, and a private network address counts as
    // elsewhere, because it is another machine.
    const std::vector<Case> cases = {
        {"http", "127.0.0.1", "identity"}, {"http", "localhost", "identity"}, {"http", "::1", "identity"},
        {"https", "game.example", "gzip"}, {"https", "10.0.0.2", "gzip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme + "://" + c.host);
        ServerEndpoint endpoint;
        endpoint.scheme = c.scheme;
        endpoint.host = c.host;
        EXPECT_EQ(GameServerClient::AcceptedEncodings(endpoint), c.accepted);
    }

    // What goes out on the loopback, to a stand-in that answers the account call.
    const auto session = Await(client_->AuthenticateDevice(kDevice, true, nullptr));
    ASSERT_FALSE(session.Failed());
    test::LoopbackHttpServer standIn;
    // The handler runs on a thread of the HTTP server while the test thread waits, so the header
    // it saw is handed over under a lock.
    std::mutex mutex;
    std::string accepted;
    // Registered before Start() so that the first request finds it. The 4096 equal letters would
    // shrink well under compression, and must arrive unchanged.
    standIn.server().Get("/v2/account", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_content(R"({"user":{"id":"someone","metadata":")" + std::string(4096, 'm') + R"("}})",
                             "application/json");
        std::lock_guard lock(mutex);
        accepted = request.get_header_value("Accept-Encoding");
    });
    standIn.Start();
    ServerEndpoint endpoint = Endpoint();
    // The URL is a 17-character prefix followed by the port: for port 8080, cutting the prefix
    // leaves text that starts with 8080, which stoi reads.
    endpoint.port = std::stoi(standIn.Url("").substr(std::string("http://127.0.0.1:").size()));
    GameServerClient client(endpoint);
    const auto account = Await(client.GetAccount(session.Payload()));
    ASSERT_FALSE(account.Failed()) << account.Exception()->ToString();
    EXPECT_EQ(account.Payload().user.metadata, std::string(4096, 'm'));
    std::lock_guard lock(mutex);
    EXPECT_EQ(accepted, "identity");
}

}  // namespace
}  // namespace vexa
