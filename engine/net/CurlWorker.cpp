/*
 * Runs HTTP transfers on a single thread around a libcurl multi handle. Other threads just queue a
 * transfer or set the stop flag under the mutex and wake the loop in Run, which begins new
 * transfers, drops cancelled ones, lets libcurl progress and completes what has ended. Response
 * bytes gather in the transfer through OnBody and OnHeader until Complete hands them over with
 * Finish. The easy handles and active_ belong to the worker thread, so they need no lock.
 */
#include "engine/net/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/net/HttpTransfer.h"

namespace engine::detail {

// Ties a transfer to its libcurl handles. The shared pointer keeps the transfer alive while
// libcurl holds raw pointers to it and to its request body. The handles are freed by Drop, not by
// destruction.
struct CurlWorker::Active {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    // libcurl's global setup must come before its other calls, and once per process even if
    // several workers are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    // A piece that would pass the limit is refused whole: with a limit of 1000 and 900 bytes held,
    // 100 more fit but 200 do not. The flag lets Complete tell this from other write errors.
    if (t->answer.body.size() + n > t->request().maxResponseBytes) {
        t->bodyTooLarge = true;
        return 0;  // aborts the transfer
    }
    t->answer.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    // The data is not null-terminated, so the length must come from n.
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    // Every status line starts a new answer (a redirect, or an interim 100): only the last one's headers count.
    if (line.starts_with("HTTP/")) {
        t->answer.headers.clear();
        return n;
    }
    const size_t colon = line.find(':');
    // Skips the blank line that ends the headers. It still returns n, because any other count
    // would make libcurl abort the transfer.
    if (colon == std::string_view::npos || colon == 0) return n;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    t->answer.headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
    return n;
}

}  // namespace

CurlWorker::CurlWorker() {
    GlobalInit();
    multi_ = curl_multi_init();
    // The thread starts last, as Run reads multi_ at once. Without a multi handle there is no
    // thread, and started() reports that.
    if (multi_) thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The loop may be asleep in its poll, so it is woken to see the flag. The join must precede
    // the cleanup because the thread uses the multi handle until it returns.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        // Queued before the wake, so the woken loop finds it. A wake that arrives while the loop
        // is not polling makes its next poll return at once.
        incoming_.push_back(std::move(transfer));
    }
    Wake();
}

void CurlWorker::Wake() {
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWorker::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::vector<std::shared_ptr<HttpTransfer>> incoming;
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            // Taking the whole batch by swap keeps the lock short; finishing and starting
            // transfers happens outside it.
            incoming.swap(incoming_);
            stopping = stopping_;
        }
        if (stopping) {
            for (auto& t : incoming)
                t->Finish(HttpResponse::Failure(HttpOutcome::Cancelled, "The web client was shut down."));
            for (auto& a : active_) {
                a->transfer->Finish(HttpResponse::Failure(HttpOutcome::Cancelled, "The web client was shut down."));
                Drop(*a);
            }
            active_.clear();
            return;
        }
        for (auto& t : incoming) {
            // A transfer cancelled while still queued never gets a handle.
            if (!t->IsFinished()) Begin(t);
        }
        // Cancelled transfers leave at once instead of running to their time limit.
        std::erase_if(active_, [this](const std::unique_ptr<Active>& a) {
            if (!a->transfer->IsFinished()) return false;
            // Must come before the entry is erased, since destroying an Active does not release
            // its handles.
            Drop(*a);
            return true;
        });

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            // Complete removes the easy handle, which invalidates msg, so its fields are passed by
            // value and msg is not read again.
            if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
        }
        // Sleeps until there is socket activity, a wake or a libcurl timer, for one second at
        // most.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

void CurlWorker::Begin(const std::shared_ptr<HttpTransfer>& transfer) {
    const HttpRequest& req = transfer->request();
    auto active = std::make_unique<Active>();
    active->transfer = transfer;
    active->easy = curl_easy_init();
    if (!active->easy) {
        transfer->Finish(
            HttpResponse::Failure(HttpOutcome::NetworkFailure, "The web client could not start a request."));
        return;
    }
    CURL* easy = active->easy;
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, req.TimeoutMilliseconds());
    // Connecting gets the request's full limit, so libcurl's own default for connecting does not
    // cut a longer one short.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, req.TimeoutMilliseconds());
    // Downloaded addresses may redirect anywhere: never to a file or another protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, req.acceptEncoding.c_str());
    // The loopback never goes through a proxy named in the environment.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());

    // Post, Put and Patch send a body even when it is empty, so the length goes out as zero; other
    // methods send one if it holds something.
    const bool sendsBody = req.method == HttpMethod::Post || req.method == HttpMethod::Put ||
                           req.method == HttpMethod::Patch || !req.body.empty();
    switch (req.method) {
        case HttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            break;
        default:
            // Changes just the verb in the request line; whether a body goes out is settled below.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(req.method));
            break;
    }
    if (sendsBody && req.method != HttpMethod::Head) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        // libcurl does not copy this data, so the request must stay unchanged and alive until the
        // handle is dropped. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req.body.data());
        // Setting post fields turns the request into a POST, so the verb is put back.
        if (req.method == HttpMethod::Get) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }

    // No "Expect: 100-continue" pause before large bodies.
    active->headers = curl_slist_append(active->headers, "Expect:");
    for (const HttpHeader& h : req.headers) {
        // An empty value is spelt "Name;" for libcurl to send it at all.
        const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        active->headers = curl_slist_append(active->headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);
    // Points at the heap object, so it stays valid when the unique_ptr moves into active_;
    // Complete uses it to find the entry.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        transfer->Finish(
            HttpResponse::Failure(HttpOutcome::NetworkFailure, "The web client could not start a request."));
        Drop(*active);
        return;
    }
    active_.push_back(std::move(active));
}

void CurlWorker::Complete(void* easy, int code) {
    Active* found = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &found);
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& a) { return a.get() == found; });
    if (it == active_.end()) return;
    HttpTransfer& t = *(*it)->transfer;

    HttpResponse response;
    const auto result = static_cast<CURLcode>(code);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error status is still an answer: a 404 arrives here as Answered with status 404
        // and its body.
        response = std::move(t.answer);
        response.outcome = HttpOutcome::Answered;
        response.status = static_cast<int>(status);
        response.error.clear();
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response = HttpResponse::Failure(HttpOutcome::TimedOut, "The request ran past its time limit.");
    } else if (result == CURLE_WRITE_ERROR && t.bodyTooLarge) {
        // The zero returned by OnBody comes back from libcurl as a write error.
        response = HttpResponse::Failure(HttpOutcome::NetworkFailure, "The answer was larger than the request allows.");
    } else if (result == CURLE_URL_MALFORMAT) {
        response = HttpResponse::Failure(HttpOutcome::InvalidRequest, curl_easy_strerror(result));
    } else {
        // A redirect to another protocol lands here too: the request itself was sent.
        // curl_easy_strerror is a fixed text per code: unlike the error buffer it names no host.
        response = HttpResponse::Failure(HttpOutcome::NetworkFailure, curl_easy_strerror(result));
    }
    // t lives in the entry, so the transfer is finished before the entry is erased.
    t.Finish(std::move(response));
    Drop(**it);
    active_.erase(it);
}

void CurlWorker::Drop(Active& active) {
    if (active.easy) {
        // The easy handle leaves the multi handle before it is cleaned up, and the header list is
        // freed last because the easy handle refers to it.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), active.easy);
        curl_easy_cleanup(active.easy);
        active.easy = nullptr;
    }
    curl_slist_free_all(active.headers);
    active.headers = nullptr;
}

}  // namespace engine::detail
