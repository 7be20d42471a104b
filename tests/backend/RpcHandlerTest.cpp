/*
 * Tests remote calls at two levels. RpcExecutorTest drives the retry logic alone with scripted
 * attempts and restores, so no server is involved; RpcHandlerTest sends real requests to the
 * development server through a restored session. Both read the recorded error lines, because which
 * lines are logged, and in what order, is part of the behaviour under test.
 */
#include "backend/rpc/RpcHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/session/SessionHandler.h"
#include "engine/core/CancellationTokenSource.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/support/PollUntil.h"

namespace vexa {
namespace {

struct Echo {
    int n = 0;
};
// Found by the JSON library through argument-dependent lookup, so it has to stay in Echo's
// namespace. `at` throws when "n" is absent, which is how an answer of the wrong shape turns into
// a failed call in the tests below.
void from_json(const nlohmann::json& j, Echo& e) {
    j.at("n").get_to(e.n);
}

class RpcExecutorTest : public ::testing::Test {
protected:
    test::RecordingLogger logger_;
};

TEST_F(RpcExecutorTest, RetriesOnceAfterARestoreAndReportsWhatEndedIt) {
    struct Case {
        const char* name;
        // Indexed without a bounds check, so a row needs at least as many entries as the attempts
        // the executor makes.
        std::vector<bool> attempts;  // each attempt's success, in order
        bool restoreWorks;
        int expectedAttempts;
        int expectedRestores;
        bool failed;
        std::string message;
    };
    // The rows cover the ways a call can end. With {false} and a failing restore there is no
    // second attempt, and the message joins both errors, the restore's first. With {false, false}
    // and a working restore, the second attempt's error is reported alone, as "attempt-2".
    const std::vector<Case> cases = {
        {"first works", {true}, true, 1, 0, false, ""},
        {"restore fails",
         {false},
         false,
         1,
         1,
         true,
         "[Retry task exception] \n BackendError: restore-error \n[Task exception] \n BackendError: attempt-1"},
        {"second works", {false, true}, true, 2, 1, false, ""},
        {"second fails", {false, false}, true, 2, 1, true, "attempt-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logger lives as long as the fixture, so without this a row could match a line left
        // by the row before it.
        logger_.errors.clear();
        int attempts = 0;
        int restores = 0;
        RpcExecutor executor(
            [&] {
                ++restores;
                return engine::FromResult(c.restoreWorks ? Response<>()
                                                         : Response<>(BackendError::General("restore-error")));
            },
            logger_);
        const auto result =
            executor
                .Execute<int>([&] {
                    const bool ok = c.attempts[attempts];
                    // Raised before the message is built, so the numbers start at one: the first
                    // failure reads "attempt-1".
                    ++attempts;
                    return engine::FromResult(
                        ok ? Response<int>(7)
                           : Response<int>(BackendError::General("attempt-" + std::to_string(attempts))));
                })
                .Get();
        EXPECT_EQ(attempts, c.expectedAttempts);
        EXPECT_EQ(restores, c.expectedRestores);
        EXPECT_EQ(result.Failed(), c.failed);
        if (c.failed) {
            EXPECT_EQ(result.Exception()->Message(), c.message);
            // A joined message starts with '[' and is logged as it stands. A single error is
            // logged with its type name in front, so "attempt-2" is expected as "BackendError:
            // attempt-2".
            EXPECT_EQ(logger_.errors.back(), c.message[0] == '[' ? c.message : "BackendError: " + c.message);
        } else {
            EXPECT_EQ(result.Payload(), 7);
        }
    }
}

// Builds the chain a real call runs through, each part on top of the ones before it:
// authentication, session, then the remote calls.
class RpcHandlerTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        auth_ = std::make_unique<AuthHandler>("1.0.0", *client_, logger_, provider_);
        sessions_ = std::make_unique<SessionHandler>(engine::CancellationTokenSource(), *auth_, *client_, logger_);
        // The calls below need a session, so setup stops here if none can be had.
        ASSERT_FALSE(Await(sessions_->RestoreSession()).Failed());
        rpc_ = std::make_unique<RpcHandler>(logger_, *client_, *sessions_, quit_.Token());
        // Drops whatever setup logged, so the tests can compare exact line counts.
        logger_.errors.clear();
    }
    // Takes the chain down in reverse, so no object outlives one it was built on, and does so
    // before the base fixture's own teardown.
    void TearDown() override {
        rpc_.reset();
        sessions_.reset();
        auth_.reset();
        DevServerFixture::TearDown();
    }

    test::RecordingLogger logger_;
    MockAuthProvider provider_;
    engine::CancellationTokenSource quit_;
    std::unique_ptr<AuthHandler> auth_;
    std::unique_ptr<SessionHandler> sessions_;
    std::unique_ptr<RpcHandler> rpc_;
};

TEST_F(RpcHandlerTest, APayloadGoesOutAsJsonAndATypedAnswerIsRead) {
    const auto echoed = Await(rpc_->SendRequest<Echo>("echo", nlohmann::json{{"n", 5}}));
    ASSERT_FALSE(echoed.Failed()) << echoed.Exception()->ToString();
    EXPECT_EQ(echoed.Payload().n, 5);
    // Without a type argument the answer's shape is not checked; success of the call is enough.
    EXPECT_FALSE(Await(rpc_->SendRequest("echo", nlohmann::json{{"n", 1}})).Failed());
    EXPECT_TRUE(logger_.errors.empty());
}

TEST_F(RpcHandlerTest, AnAnswerThatDoesNotReadAsTheTypeFailsWithTheFailureLine) {
    // The echo sends back {"other":1}, which has no "n", so reading it as Echo throws and the call
    // ends failed.
    const auto result = Await(rpc_->SendRequest<Echo>("echo", nlohmann::json{{"other", 1}}));
    ASSERT_TRUE(result.Failed());
    // A single line shows that the unreadable answer is not treated as a failed attempt: there is
    // no attempt line and no retry, just the closing failure line.
    ASSERT_EQ(logger_.errors.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the line is left open because it holds
    // the exception's own wording.
    EXPECT_EQ(logger_.errors[0].rfind("RPC Failed (echo), payload:\n{\"other\":1}\nException:\n", 0), 0u);
}

TEST_F(RpcHandlerTest, AnAnswerThatIsNotJsonFailsWithTheFailureLine) {
    // Without a payload the echo answers an empty text.
    const auto result = Await(rpc_->SendRequest<Echo>("echo"));
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Exception()->Kind(), BackendErrorKind::General);
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0].rfind("RPC Failed (echo)\nException:\nBackendError: not valid JSON: ", 0), 0u)
        << logger_.errors[0];

    // Deeper than the reader takes, though the library alone would read it.
    logger_.errors.clear();
    // Starts from one empty list and wraps it 300 times, giving 301 levels.
    nlohmann::json deep = nlohmann::json::array();
    for (int i = 0; i < 300; ++i)
        deep = nlohmann::json::array({std::move(deep)});
    const auto nested = Await(rpc_->SendRequest<nlohmann::json>("echo", deep));
    ASSERT_TRUE(nested.Failed());
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_NE(logger_.errors[0].find("not valid JSON: lists and objects nested deeper than"), std::string::npos)
        << logger_.errors[0].substr(0, 200);
}

TEST_F(RpcHandlerTest, AFailedCallIsRetriedAfterARestoreAndLoggedInOrder) {
    // Planned for two requests, so that the first attempt and its retry both fail.
    ASSERT_TRUE(server_->FailWithStatus("/v2/rpc/echo", 500, 2));
    const auto result = Await(rpc_->SendRequest<Echo>("echo"));
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Exception()->StatusCode(), 500);
    // Two lines come from the two attempts, then one from the handler, which adds the function's
    // name.
    ASSERT_EQ(logger_.errors.size(), 3u);
    EXPECT_EQ(logger_.errors[0].rfind("ServerResponseError: (500)", 0), 0u);
    EXPECT_EQ(logger_.errors[1].rfind("ServerResponseError: (500)", 0), 0u);
    EXPECT_EQ(logger_.errors[2].rfind("RPC Failed (echo)\nException:\nServerResponseError: (500)", 0), 0u);

    // One failure only: the retry after the restore answers.
    logger_.errors.clear();
    ASSERT_TRUE(server_->FailWithStatus("/v2/rpc/echo", 401, 1));
    EXPECT_FALSE(Await(rpc_->SendRequest("echo", nlohmann::json::object())).Failed());
    // The first attempt's line remains although the call succeeded; the "RPC Failed" line is kept
    // for calls that end failed.
    EXPECT_EQ(logger_.errors.size(), 1u);
}

TEST_F(RpcHandlerTest, QuittingWhileARequestWaitsEndsItCancelledAndUnlogged) {
    // The delay holds the answer back long enough for the cancellation to come first.
    ASSERT_TRUE(server_->Delay("/v2/rpc/echo", 3000));
    const auto task = rpc_->SendRequest("echo", nlohmann::json::object());
    Tick();
    quit_.Cancel();
    ASSERT_TRUE(test::PollUntil(
        "the request has ended", [&] { return task.IsCompleted(); }, test::Poll::RealTime()));
    // Quitting shows in the task's own state and not as a failed Response, so the test does not
    // read a result from it.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(logger_.errors.empty());
}

}  // namespace
}  // namespace vexa
