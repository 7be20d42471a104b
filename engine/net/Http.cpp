#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/net/CurlWorker.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
namespace {

struct WorkerHolder {
    WorkerHolder() {
        // The inbox must outlive the worker, which may post to it until it is joined at exit.
        (void)MainThread::IsMainThread();
    }
    std::mutex mutex;
    std::unique_ptr<detail::CurlWorker> worker;
};

WorkerHolder& Holder() {
    static WorkerHolder holder;
    return holder;
}

using SteadyClock = std::chrono::steady_clock;

// The requests whose answers are not in the inbox yet, with the latest moment each may take to get there.
struct Unanswered {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::uint64_t, SteadyClock::time_point> deadlines;
    std::uint64_t nextId = 0;
};

Unanswered& TheUnanswered() {
    static Unanswered unanswered;
    return unanswered;
}

// Held by a request's delivery: it counts as unanswered until the delivery has posted (or is dropped unposted).
class AnswerTicket {
public:
    explicit AnswerTicket(const HttpRequest& request) {
        Unanswered& u = TheUnanswered();
        std::lock_guard lock(u.mutex);
        id_ = u.nextId++;
        u.deadlines[id_] =
            SteadyClock::now() + std::chrono::milliseconds(request.TimeoutMilliseconds()) + std::chrono::seconds(1);
    }
    ~AnswerTicket() {
        Unanswered& u = TheUnanswered();
        {
            std::lock_guard lock(u.mutex);
            u.deadlines.erase(id_);
        }
        u.changed.notify_all();
    }
    AnswerTicket(const AnswerTicket&) = delete;
    AnswerTicket& operator=(const AnswerTicket&) = delete;

private:
    std::uint64_t id_ = 0;
};

void StartTransfer(std::shared_ptr<detail::HttpTransfer> transfer) {
    WorkerHolder& h = Holder();
    std::lock_guard lock(h.mutex);
    if (!h.worker) h.worker = std::make_unique<detail::CurlWorker>();
    if (!h.worker->started()) {
        transfer->Finish(HttpResponse::Failure(HttpOutcome::NetworkFailure, "The web client could not start."));
        return;
    }
    h.worker->Start(std::move(transfer));
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool IsTokenChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// What would end a header line early and let the rest pass for headers of its own.
bool HasLineBreak(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Why the request may not go out, or empty when it may.
const char* Refusal(const HttpRequest& request) {
    if (!StartsWithIgnoringCase(request.url, "http://") && !StartsWithIgnoringCase(request.url, "https://"))
        return "Only http and https addresses are requested.";
    for (char c : request.url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return "The address holds a space or a control character.";
    }
    if (HasLineBreak(request.acceptEncoding)) return "The accepted encodings hold a line break.";
    for (const HttpHeader& h : request.headers) {
        if (h.name.empty()) return "A header has no name.";
        for (char c : h.name) {
            if (!IsTokenChar(c)) return "A header name holds a character a header name may not.";
        }
        if (HasLineBreak(h.value)) return "A header value holds a line break.";
    }
    return nullptr;
}

const ProcessReset reset{[] { Http::ResetForTests(); }};

}  // namespace

HttpCall Http::Send(HttpRequest request, Callback onDone) {
    // The ticket goes with the delivery, right after it has posted.
    std::shared_ptr<AnswerTicket> ticket = onDone ? std::make_shared<AnswerTicket>(request) : nullptr;
    auto deliver = [onDone = std::move(onDone), ticket = std::move(ticket)](HttpResponse response) {
        if (!onDone) return;
        MainThread::Post([onDone, response = std::move(response)] { onDone(response); });
    };
    const char* refusal = Refusal(request);
    auto transfer = std::make_shared<detail::HttpTransfer>(std::move(request), std::move(deliver));
    if (refusal) {
        transfer->Finish(HttpResponse::Failure(HttpOutcome::InvalidRequest, refusal));
    } else {
        StartTransfer(transfer);
    }
    return HttpCall(transfer);
}

Task<HttpResponse> Http::SendAsync(HttpRequest request, CancellationToken token) {
    TaskCompletionSource<HttpResponse> source;
    Task<HttpResponse> task = source.Task();
    HttpCall call = Send(std::move(request), [source](const HttpResponse& r) mutable { source.TrySetResult(r); });
    if (token.CanBeCanceled()) {
        // The registration lives as long as the request: it is released with the callback's last copy.
        auto registration =
            std::make_shared<CancellationRegistration>(token.Register([call]() mutable { call.Cancel(); }));
        task.ContinueWith([registration](const Task<HttpResponse>&) {});
    }
    return task;
}

HttpResponse Http::SendBlocking(HttpRequest request) {
    if (const char* refusal = Refusal(request)) return HttpResponse::Failure(HttpOutcome::InvalidRequest, refusal);
    auto promise = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> answer = promise->get_future();
    const long limitMs = request.TimeoutMilliseconds();
    auto transfer = std::make_shared<detail::HttpTransfer>(
        std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });
    StartTransfer(transfer);
    // libcurl keeps the limit itself; this only guards against a worker that never reports back.
    if (answer.wait_for(std::chrono::milliseconds(limitMs + 1000)) != std::future_status::ready) {
        HttpCall(transfer).Cancel();
        return HttpResponse::Failure(HttpOutcome::TimedOut, "The request ran past its time limit.");
    }
    return answer.get();
}

bool Http::WaitForAnswers() {
    Unanswered& u = TheUnanswered();
    std::unique_lock lock(u.mutex);
    while (!u.deadlines.empty()) {
        const SteadyClock::time_point latest =
            std::max_element(u.deadlines.begin(), u.deadlines.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->second;
        // Past every limit: the worker never reported back, and the caller must not wait for ever.
        if (SteadyClock::now() >= latest) return false;
        u.changed.wait_until(lock, latest);
    }
    return true;
}

void Http::ResetForTests() {
    std::unique_ptr<detail::CurlWorker> worker;
    {
        WorkerHolder& h = Holder();
        std::lock_guard lock(h.mutex);
        worker = std::move(h.worker);
    }
    worker.reset();
    // Answers the worker posted before it ended must not reach the next test.
    MainThread::ResetForTests();
}

void Http::WakeWorker() {
    WorkerHolder& h = Holder();
    std::lock_guard lock(h.mutex);
    if (h.worker) h.worker->Wake();
}

}  // namespace engine
