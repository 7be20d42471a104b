// The network thread: one libcurl multi handle that runs every request in flight at once, with each request's time
// limit, and drops a request as soon as its caller cancels it.
#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

class HttpTransfer;

class CurlWorker {
public:
    CurlWorker();
    // Every transfer still pending is finished as cancelled; returns once the thread has ended.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    bool started() const { return multi_ != nullptr; }
    void Start(std::shared_ptr<HttpTransfer> transfer);
    // Makes the thread look at its transfers now (one was cancelled, or there is new work).
    void Wake();

private:
    struct Active;

    void Run();
    void Begin(const std::shared_ptr<HttpTransfer>& transfer);
    void Complete(void* easy, int code);
    void Drop(Active& active);

    void* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpTransfer>> incoming_;
    bool stopping_ = false;
    // Worker thread only.
    std::vector<std::unique_ptr<Active>> active_;
    std::thread thread_;
};

}  // namespace engine::detail
