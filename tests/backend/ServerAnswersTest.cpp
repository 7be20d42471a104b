/*
 * Checks how the readers of server answers treat text that is not acceptable JSON. NotJson derives
 * broken variants from one good answer, and each test feeds them to a reader after showing that
 * the good answer reads. The outcome depends on the reader: an answer gives a named failure, an
 * error body falls back to the HTTP status, and a token gives no claims.
 */
#include "backend/client/ServerAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/client/Base64.h"
#include "engine/net/HttpResponse.h"

namespace vexa {
namespace {

// Texts no reader may take: broken JSON, and JSON the strict reader refuses although the library alone would read
// it (a NUL byte with text after it, nesting past the reader's depth limit), each around a well-formed answer.
std::vector<std::string> NotJson(const std::string& answer) {
    // The answer has to be a JSON object with at least one member: cutting its last character must
    // remove the closing brace, and the last entry puts a further member there. From {"token":"t"}
    // it makes {"token":"t","deep":[[...]]}, which is valid JSON but 300 lists deep. The NUL is
    // added as a counted string because a plain literal would end at it.
    return {
        "",
        "<html>",
        answer.substr(0, answer.size() - 1),
        answer + std::string(1, '\0') + "x",
        answer.substr(0, answer.size() - 1) + R"(,"deep":)" + std::string(300, '[') + std::string(300, ']') + "}",
    };
}

// Joins header, payload and signature with dots. The third part is filler text, as these tests
// look at the payload alone.
std::string Token(const std::string& payload) {
    return Base64::Encode(R"({"alg":"HS256"})") + "." + Base64::Encode(payload) + ".signature";
}

TEST(ServerAnswersTest, AnAnswerThatIsNotJsonIsTheReadersOwnFailure) {
    struct Case {
        const char* name;
        std::string answer;  // one the reader takes
        std::string failure;
        // The readers return responses with different payload types; reducing each to its error
        // lets them share one table.
        std::function<BackendErrorPtr(std::string_view)> read;  // null when the text reads
    };
    // Generic over the response type. The table's lambdas hold it by reference, so it must be
    // declared before them and live as long as they do.
    auto failed = [](const auto& response) { return response.Failed() ? response.Exception() : nullptr; };
    const std::vector<Case> cases = {
        {"session", R"({"token":"t"})", "The session answer is not JSON.",
         [&](std::string_view t) { return failed(ServerAnswers::ReadSession(t)); }},
        {"account", R"({"user":{"id":"u"}})", "The account answer is not JSON.",
         [&](std::string_view t) { return failed(ServerAnswers::ReadAccount(t)); }},
        {"acks", R"({"acks":[]})", "The write answer is not JSON.",
         [&](std::string_view t) { return failed(ServerAnswers::ReadStorageAcks(t)); }},
        {"objects", R"({"objects":[]})", "The read answer is not JSON.",
         [&](std::string_view t) { return failed(ServerAnswers::ReadStorageObjects(t)); }},
        {"function", R"({"payload":"p"})", "The function answer is not JSON.",
         [&](std::string_view t) { return failed(ServerAnswers::ReadRpc(t)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sample has to read first, otherwise the failures below could come from a bad sample
        // and not from the damage done to it.
        EXPECT_EQ(c.read(c.answer), nullptr);
        for (const std::string& text : NotJson(c.answer)) {
            SCOPED_TRACE(text.substr(0, 40));
            const BackendErrorPtr error = c.read(text);
            // Stops the test here, as the next lines dereference the error.
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->Kind(), BackendErrorKind::General);
            EXPECT_EQ(error->Message(), c.failure);
        }
    }
}

TEST(ServerAnswersTest, AFailureBodyThatIsNotJsonFallsBackToTheStatus) {
    engine::HttpResponse response;
    response.outcome = engine::HttpOutcome::Answered;
    response.status = 502;
    response.body = R"({"code":3,"message":"bad gateway"})";
    // When the body is JSON, its code and message are used in place of a text made from the
    // status.
    BackendErrorPtr error = ServerAnswers::ReadFailure(response);
    EXPECT_EQ(error->ServerCode(), 3);
    EXPECT_EQ(error->Message(), "bad gateway");
    // The list is built once, before the first pass, so overwriting response.body inside the loop
    // does not change the texts still to come.
    for (const std::string& text : NotJson(response.body)) {
        SCOPED_TRACE(text.substr(0, 40));
        response.body = text;
        error = ServerAnswers::ReadFailure(response);
        // The error is still a server response with its status, since the server did answer; only
        // the code drops to 0 and the message is made from the status.
        EXPECT_EQ(error->Kind(), BackendErrorKind::ServerResponse);
        EXPECT_EQ(error->StatusCode(), 502);
        EXPECT_EQ(error->ServerCode(), 0);
        EXPECT_EQ(error->Message(), "The server answered with status 502.");
    }
}

TEST(ServerAnswersTest, ATokenWhosePayloadIsNotJsonHasNoClaims) {
    const std::string payload = R"({"exp":1700000000,"uid":"u1"})";
    // Shows that a token in this form is readable, so the refusals below are due to the payload.
    const auto claims = ServerAnswers::ReadTokenClaims(Token(payload));
    ASSERT_TRUE(claims.has_value());
    EXPECT_EQ(claims->userId, "u1");
    for (const std::string& text : NotJson(payload)) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(ServerAnswers::ReadTokenClaims(Token(text)).has_value());
    }
}

}  // namespace
}  // namespace vexa
