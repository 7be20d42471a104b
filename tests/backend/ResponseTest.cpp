/*
 * Pins down the result type the backend calls return and the errors it can carry. The first test
 * builds responses from nothing, from an error and from a value; the second runs a table over the
 * error factories and compares what each error reports.
 */
#include "backend/core/Response.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/core/BackendError.h"

namespace vexa {
namespace {

TEST(ResponseTest, DefaultIsSuccessAndAnErrorMakesAFailureWithADefaultPayload) {
    EXPECT_FALSE(Response<>().Failed());
    EXPECT_EQ(Response<>().Exception(), nullptr);

    // A failed response still has a readable payload, here false. A caller therefore has to ask
    // Failed() first, since a false payload alone does not tell failure from a real answer.
    const Response<bool> failed(BackendError::General("no"));
    EXPECT_TRUE(failed.Failed());
    EXPECT_FALSE(failed.Payload());

    const Response<bool> succeeded(true);
    EXPECT_FALSE(succeeded.Failed());
    EXPECT_TRUE(succeeded.Payload());

    // Seen through the interface, as a restore's result is.
    const IResponse& viewed = failed;
    EXPECT_TRUE(viewed.Failed());
}

TEST(ResponseTest, EachErrorKindKeepsItsNameStatusAndText) {
    struct Case {
        BackendErrorPtr error;
        BackendErrorKind kind;
        std::string typeName;
        int status;
        std::string text;
    };
    // Only the server response carries a status, and only its text shows one, in parentheses: 404
    // gives "(404)", while the server's own code 5 stays out of the text. The others report status
    // 0.
    const std::vector<Case> cases = {
        {BackendError::ServerResponse(404, 5, "User account not found."), BackendErrorKind::ServerResponse,
         "ServerResponseError", 404, "ServerResponseError: (404) User account not found."},
        {BackendError::HttpRequest("connection refused"), BackendErrorKind::HttpRequest, "HttpRequestError", 0,
         "HttpRequestError: connection refused"},
        {BackendError::Canceled(), BackendErrorKind::Canceled, "TaskCanceledError", 0,
         "TaskCanceledError: The operation was canceled."},
        {BackendError::General("bad"), BackendErrorKind::General, "BackendError", 0, "BackendError: bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(c.error->Kind(), c.kind);
        EXPECT_EQ(c.error->TypeName(), c.typeName);
        EXPECT_EQ(c.error->StatusCode(), c.status);
        EXPECT_EQ(c.error->ToString(), c.text);
    }
}

}  // namespace
}  // namespace vexa
