/*
 * Runs the HTTP client against a real loopback server and checks what reaches the caller. The
 * fixture registers the routes and starts the server; a test then sends its request with a
 * callback, as a task or through the blocking call. An answer for a callback is collected off the
 * main thread and handed over in the inbox phase of a later frame, so those tests must run frames,
 * by PollUntil or Tick, before they look at it. The /hold route keeps a request open on the
 * server, which lets a test time out, cancel or reset while it is surely in flight.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/MainThread.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace {

using engine::Http;
using engine::HttpMethod;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResponse;
using vexa::test::Poll;
using vexa::test::PollUntil;

constexpr size_t kLargeBody = size_t{8} << 20;

// Text both sides can rebuild from its size alone. Letters advance by 7 (a, h, o, v, c) and repeat
// after 26; the i / 4096 term shifts each 4096-byte block by one more letter, so index 4096 gives
// 'v' where the plain cycle gives 'u'. A lost or swapped block therefore shows up in a comparison.
std::string Pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    return s;
}

class HttpTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& s = server_.server();
        // The digits-only group guarantees that std::stoi finds a number; the body repeats it so a
        // test can tell which request was answered.
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
            if (req.has_header("X-Probe")) res.set_header("X-Echo-Header", req.get_header_value("X-Probe"));
        });
        // The method is in the body and also in a header, because an answer to HEAD carries no
        // body. The newline keeps an empty body distinct: an empty POST comes back as "POST\n".
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Method", req.method);
            res.set_content(req.method + "\n" + req.body, "text/plain");
        };
        s.Get("/echo", echo);
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Patch("/echo", echo);
        s.Delete("/echo", echo);
        s.Options("/echo", echo);
        // Blocks the server's handler, not the client: a request the client has given up on still
        // counts as held until the server lets it go.
        s.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            server_.HoldRequest();
            res.set_content("late", "text/plain");
        });
        s.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Pattern(kLargeBody), "application/octet-stream");
        });
        s.Get("/count", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content("counted", "text/plain");
        });
        // A compressible answer saying which codings the request accepted.
        s.Get("/coded", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Accepted", req.get_header_value("Accept-Encoding"));
            res.set_content(std::string(R"({"pattern":")") + Pattern(4096) + R"("})", "application/json");
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/status/200"); });
        s.Get("/redirect-file",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        // Comes last, so that no request can arrive while routes are still being added.
        server_.Start();
    }

    // Sends and runs frames until the callback ran; returns what it got.
    HttpResponse SendAndWait(HttpRequest request) {
        HttpResponse got;
        int calls = 0;
        Http::Send(std::move(request), [&](const HttpResponse& r) {
            got = r;
            ++calls;
        });
        // Polling in real time also runs frames, without which the callback would never be
        // delivered.
        EXPECT_TRUE(PollUntil(
            "the callback ran", [&] { return calls > 0; }, Poll::RealTime()));
        EXPECT_EQ(calls, 1);
        return got;
    }

    // Leaves the method at its default, which the tests rely on being GET; those that need another
    // set it afterwards.
    static HttpRequest Get(std::string url, double timeout = HttpRequest::kDefaultTimeoutSeconds) {
        HttpRequest r;
        r.url = std::move(url);
        r.timeoutSeconds = timeout;
        return r;
    }

    vexa::test::LoopbackHttpServer server_;
    // Atomic because the handler counts on a server thread while the test reads on its own.
    std::atomic<int> hits_{0};
};

// The outcome says whether an answer arrived, the status what the server thought of it: a 500 is
// Answered and yet no success.
TEST_F(HttpTest, EveryStatusTheServerSendsIsAnAnswer) {
    struct Case {
        int status;
        bool success;
    };
    for (const Case& c : std::vector<Case>{{200, true}, {201, true}, {404, false}, {500, false}, {503, false}}) {
        SCOPED_TRACE(c.status);
        const HttpResponse r = SendAndWait(Get(server_.Url("/status/" + std::to_string(c.status))));
        EXPECT_EQ(r.outcome, HttpOutcome::Answered);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.IsSuccess(), c.success);
        EXPECT_EQ(r.body, "status " + std::to_string(c.status));
    }
}

TEST_F(HttpTest, MethodAndBodyReachTheServer) {
    struct Case {
        HttpMethod method;
        std::string body;
    };
    const std::vector<Case> cases = {{HttpMethod::Get, ""},        {HttpMethod::Post, "a=1&b=2"},
                                     {HttpMethod::Post, ""},       {HttpMethod::Put, R"({"k":1})"},
                                     {HttpMethod::Patch, "patch"}, {HttpMethod::Delete, ""}};
    for (const Case& c : cases) {
        // The parentheses make a std::string first, so the sum also works if the name is a plain
        // character pointer.
        SCOPED_TRACE(engine::HttpMethodName(c.method) + (" " + c.body));
        HttpRequest req = Get(server_.Url("/echo"));
        req.method = c.method;
        req.body = c.body;
        const HttpResponse r = SendAndWait(req);
        ASSERT_EQ(r.outcome, HttpOutcome::Answered);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, std::string(engine::HttpMethodName(c.method)) + "\n" + c.body);
    }

    // HEAD is served by the GET route but its body is left out, so only the header can prove which
    // method arrived.
    HttpRequest head = Get(server_.Url("/echo"));
    head.method = HttpMethod::Head;
    const HttpResponse r = SendAndWait(head);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "");
    ASSERT_NE(r.Header("X-Method"), nullptr);
    EXPECT_EQ(*r.Header("X-Method"), "HEAD");
}

TEST_F(HttpTest, HeadersGoOutAndComeBack) {
    HttpRequest req = Get(server_.Url("/status/200"));
    // The space inside the value must survive the trip; only names are refused for containing one.
    req.headers = {{"X-Probe", "Bearer 1234-abcd"}};
    const HttpResponse r = SendAndWait(req);
    ASSERT_NE(r.Header("x-echo-header"), nullptr);  // names compare without case
    EXPECT_EQ(*r.Header("x-echo-header"), "Bearer 1234-abcd");
    EXPECT_EQ(r.Header("X-Not-Sent"), nullptr);
}

// Separates having the answer from delivering it: IsDone turns true while the callback has still
// not run, and a single frame then delivers it.
TEST_F(HttpTest, TheCallbackWaitsForTheInboxPhaseOfTheMainThread) {
    int calls = 0;
    bool onMain = false;
    engine::HttpCall call = Http::Send(Get(server_.Url("/status/200")), [&](const HttpResponse&) {
        ++calls;
        onMain = engine::MainThread::IsMainThread();
    });
    // This wait must not run frames. One that did would deliver the callback and break the check
    // for zero calls below.
    ASSERT_TRUE(PollUntil(
        "the worker has the answer", [&] { return call.IsDone(); }, Poll::RealTimeAlone()));
    EXPECT_EQ(calls, 0);
    Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
}

// A run on a virtual clock waits here before each frame: however slow the server, every answer is in the inbox
// for the next frame, and a server that never answers ends at the request's time limit.
TEST_F(HttpTest, WaitingForAnswersPutsEveryAnswerIntoTheNextFrame) {
    std::vector<std::string> got;
    auto record = [&](const HttpResponse& r) {
        got.push_back(r.IsAnswered() ? r.body : engine::HttpOutcomeName(r.outcome));
    };
    // Nobody waits for a request sent without a callback.
    Http::Send(Get(server_.Url("/hold")), nullptr);
    EXPECT_TRUE(Http::WaitForAnswers());

    // The wait ends through the request's own limit of 0.3 seconds, and still returns true: a
    // time-out is delivered like an answer.
    Http::Send(Get(server_.Url("/hold"), 0.3), record);
    EXPECT_TRUE(Http::WaitForAnswers());
    Tick();
    EXPECT_EQ(got, std::vector<std::string>{"timed out"});

    got.clear();
    Http::Send(Get(server_.Url("/hold")), record);
    Http::Send(Get(server_.Url("/status/200")), record);
    std::thread slowServer([this] {
        // Three requests are held by now: the one without a callback, the one that timed out on
        // the client only, and the new one. Waiting for all three ensures that Release comes after
        // the last has arrived.
        if (!server_.WaitUntilHeld(3)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server_.Release();
    });
    // Not a fatal assertion: returning from here would destroy a thread that has not been joined,
    // which terminates the program.
    EXPECT_TRUE(Http::WaitForAnswers());
    slowServer.join();
    EXPECT_TRUE(got.empty());  // answers wait for the inbox phase
    Tick();
    // The two answers may finish in either order, so they are sorted before comparing.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"late", "status 200"}));
}

// The callback and blocking forms must agree, and an unanswered request reports status 0 and an
// empty body rather than partial data.
TEST_F(HttpTest, AServerSlowerThanTheTimeLimitEndsInATimeOut) {
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "sent");
        const HttpRequest req = Get(server_.Url("/hold"), 0.2);
        const HttpResponse r = blocking ? Http::SendBlocking(req) : SendAndWait(req);
        EXPECT_EQ(r.outcome, HttpOutcome::TimedOut);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.body, "");
    }
}

TEST_F(HttpTest, ARefusedConnectionIsANetworkFailure) {
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "sent");
        const HttpRequest req = Get(vexa::test::LoopbackHttpServer::RefusingUrl("/status/200"));
        const HttpResponse r = blocking ? Http::SendBlocking(req) : SendAndWait(req);
        EXPECT_EQ(r.outcome, HttpOutcome::NetworkFailure);
        EXPECT_FALSE(r.IsAnswered());
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find("127.0.0.1"), std::string::npos);  // failures never name the address
    }
}

// No Tick or poll follows, so the answer has to come from the return value and not through the
// inbox.
TEST_F(HttpTest, TheBlockingCallAnswersWithoutAFrame) {
    const HttpResponse r = Http::SendBlocking(Get(server_.Url("/status/404")));
    EXPECT_EQ(r.outcome, HttpOutcome::Answered);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "status 404");
}

TEST_F(HttpTest, LargeBodiesArriveWhole) {
    const HttpResponse down = SendAndWait(Get(server_.Url("/large")));
    ASSERT_EQ(down.outcome, HttpOutcome::Answered);
    EXPECT_EQ(down.body.size(), kLargeBody);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(down.body == Pattern(kLargeBody));

    HttpRequest up = Get(server_.Url("/echo"));
    up.method = HttpMethod::Post;
    // 4 MiB upwards; the echo returns it behind the five characters "POST\n".
    up.body = Pattern(kLargeBody / 2);
    // Without a type libcurl sends a form, which the server refuses beyond a few kilobytes.
    up.headers = {{"Content-Type", "application/octet-stream"}};
    const HttpResponse echoed = SendAndWait(up);
    ASSERT_EQ(echoed.outcome, HttpOutcome::Answered);
    EXPECT_EQ(echoed.status, 200);
    EXPECT_TRUE(echoed.body == "POST\n" + up.body);
}

TEST_F(HttpTest, AnAnswerLargerThanTheRequestAllowsIsAFailure) {
    HttpRequest req = Get(server_.Url("/large"));
    // 1 MiB against an answer of 8 MiB. What had arrived by then is dropped, so a caller never
    // mistakes a cut-off body for a whole one.
    req.maxResponseBytes = 1 << 20;
    const HttpResponse r = SendAndWait(req);
    EXPECT_EQ(r.outcome, HttpOutcome::NetworkFailure);
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpTest, CancellingEndsTheRequestOnceAsCancelled) {
    std::vector<HttpOutcome> got;
    engine::HttpCall call =
        Http::Send(Get(server_.Url("/hold")), [&](const HttpResponse& r) { got.push_back(r.outcome); });
    // Makes sure the request has reached the server; otherwise the cancel might merely remove one
    // that had not started.
    ASSERT_TRUE(server_.WaitUntilHeld(1));
    call.Cancel();
    // Cancelling again must not produce a second callback.
    call.Cancel();
    EXPECT_TRUE(PollUntil(
        "the callback ran", [&] { return !got.empty(); }, Poll::RealTime()));

    // The server answering afterwards reaches nobody.
    server_.Release();
    EXPECT_TRUE(PollUntil(
        "the server holds no request", [&] { return server_.held() == 0; }, Poll::RealTime()));
    // A complete later exchange gives a stray second callback time to arrive before the list is
    // checked.
    const HttpResponse after = SendAndWait(Get(server_.Url("/status/200")));  // the worker has moved on
    EXPECT_EQ(after.status, 200);
    EXPECT_EQ(got, std::vector<HttpOutcome>{HttpOutcome::Cancelled});
}

TEST_F(HttpTest, CancellingAfterTheAnswerChangesNothing) {
    std::vector<HttpOutcome> got;
    engine::HttpCall call =
        Http::Send(Get(server_.Url("/status/200")), [&](const HttpResponse& r) { got.push_back(r.outcome); });
    ASSERT_TRUE(PollUntil(
        "the callback ran", [&] { return !got.empty(); }, Poll::RealTime()));
    call.Cancel();
    // Two more frames would deliver a late Cancelled if the call had queued one.
    Tick();
    Tick();
    EXPECT_EQ(got, std::vector<HttpOutcome>{HttpOutcome::Answered});
}

// Cancels through a token instead of a call handle. The task still completes normally, with
// Cancelled as the outcome of its response, so Get can be used either way.
TEST_F(HttpTest, TheTaskFormEndsCancelledWhenItsTokenIs) {
    engine::CancellationTokenSource source;
    engine::Task<HttpResponse> task = Http::SendAsync(Get(server_.Url("/hold")), source.Token());
    ASSERT_TRUE(server_.WaitUntilHeld(1));
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(PollUntil(
        "the cancelled task has ended", [&] { return task.IsCompleted(); }, Poll::RealTime()));
    EXPECT_EQ(task.Get().outcome, HttpOutcome::Cancelled);

    engine::Task<HttpResponse> answered = Http::SendAsync(Get(server_.Url("/status/201")));
    ASSERT_TRUE(PollUntil(
        "the answered task has ended", [&] { return answered.IsCompleted(); }, Poll::RealTime()));
    EXPECT_EQ(answered.Get().status, 201);
}

TEST_F(HttpTest, RequestsThatCouldMisleadTheServerAreNeverSent) {
    const std::string count = server_.Url("/count");
    const std::string hostPort = count.substr(std::string("http://").size());
    struct Case {
        const char* name;
        std::string url;
        std::vector<engine::HttpHeader> headers;
        std::string acceptEncoding;
    };
    // Each row would change the request's shape if written out as given: a space would end the
    // address early, a line break would start another header, and "X-Probe: b" with value "a"
    // would read as X-Probe with value "b: a". Rows without a fourth entry leave the accepted
    // codings empty.
    const std::vector<Case> cases = {
        {"another protocol", "ftp://" + hostPort, {}},
        {"a local file", "file:///etc/hostname", {}},
        {"no scheme", hostPort, {}},
        {"a space in the address", count + " HTTP/1.1", {}},
        {"a line break in a value", count, {{"X-Probe", "a\r\nX-Injected: 1"}}},
        {"a space in a name", count, {{"X Probe", "a"}}},
        {"a colon in a name", count, {{"X-Probe: b", "a"}}},
        {"an empty name", count, {{"", "a"}}},
        {"a line break in the accepted codings", count, {}, "gzip\r\nX-Injected: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest req = Get(c.url);
        req.headers = c.headers;
        req.acceptEncoding = c.acceptEncoding;
        EXPECT_EQ(SendAndWait(req).outcome, HttpOutcome::InvalidRequest);
        EXPECT_EQ(Http::SendBlocking(req).outcome, HttpOutcome::InvalidRequest);
    }
    // Checked before the valid request below, which then shows that the counting route was
    // reachable all along and the zero means something.
    EXPECT_EQ(hits_.load(), 0);
    EXPECT_EQ(SendAndWait(Get(count)).body, "counted");
}

TEST_F(HttpTest, TheAnswerComesInACodingTheRequestAcceptsAndArrivesDecoded) {
    const std::string body = std::string(R"({"pattern":")") + Pattern(4096) + R"("})";
    struct Case {
        const char* name;
        std::string accepted;
        std::string sent;    // the Accept-Encoding the server saw ("*" for any list naming gzip and brotli)
        const char* coding;  // the answer's Content-Encoding, or null for none
    };
    const std::vector<Case> cases = {
        {"left empty: every coding the client decodes", "", "*", "br"},
        {"gzip only", "gzip", "gzip", "gzip"},
        {"no coding at all", "identity", "identity", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest req = Get(server_.Url("/coded"));
        req.acceptEncoding = c.accepted;
        const HttpResponse r = SendAndWait(req);
        ASSERT_EQ(r.status, 200);
        // The body is compared in its decoded form even where the Content-Encoding header, checked
        // below, still names the coding used on the way.
        EXPECT_EQ(r.body, body);
        ASSERT_NE(r.Header("X-Accepted"), nullptr);
        // Only the two codings are looked for, so the client may list others and in any order.
        if (c.sent == "*") {
            EXPECT_NE(r.Header("X-Accepted")->find("gzip"), std::string::npos) << *r.Header("X-Accepted");
            EXPECT_NE(r.Header("X-Accepted")->find("br"), std::string::npos) << *r.Header("X-Accepted");
        } else {
            EXPECT_EQ(*r.Header("X-Accepted"), c.sent);
        }
        if (c.coding == nullptr) {
            EXPECT_EQ(r.Header("Content-Encoding"), nullptr);
        } else {
            ASSERT_NE(r.Header("Content-Encoding"), nullptr);
            EXPECT_EQ(*r.Header("Content-Encoding"), c.coding);
        }
    }
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyOverHttp) {
    const HttpResponse followed = SendAndWait(Get(server_.Url("/redirect")));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "status 200");

    // The first address is valid and is sent, so refusing its target counts as a network failure
    // and not as an invalid request.
    const HttpResponse toFile = SendAndWait(Get(server_.Url("/redirect-file")));
    EXPECT_EQ(toFile.outcome, HttpOutcome::NetworkFailure);
    EXPECT_EQ(toFile.body, "");
}

TEST_F(HttpTest, AResetDropsRequestsInFlightAndTheClientStartsAgain) {
    int calls = 0;
    Http::Send(Get(server_.Url("/hold")), [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(server_.WaitUntilHeld(1));
    // Reset while the server still holds the request: its callback is dropped altogether, not
    // called with Cancelled, and the next Send has to work without further setup.
    Http::ResetForTests();
    server_.Release();
    Tick();
    Tick();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(SendAndWait(Get(server_.Url("/status/200"))).status, 200);
}

// Needs neither engine nor server, since only the conversion is tested. 0.0001 seconds is 0.1 ms
// and becomes 1, not 0; 1e9 seconds is capped at 3600000 ms; zero, negative, NaN and infinite
// limits become 30000.
TEST(HttpRequestTest, ATimeLimitThatIsNotAPositiveNumberGetsTheDefault) {
    struct Case {
        double seconds;
        long ms;
    };
    // NaN compares false with everything, so a plain test for "zero or less" would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : std::vector<Case>{
             {3.0, 3000}, {0.0001, 1}, {0.0, 30000}, {-1.0, 30000}, {nan, 30000}, {inf, 30000}, {1e9, 3600000}}) {
        SCOPED_TRACE(c.seconds);
        HttpRequest r;
        r.timeoutSeconds = c.seconds;
        EXPECT_EQ(r.TimeoutMilliseconds(), c.ms);
    }
}

}  // namespace
