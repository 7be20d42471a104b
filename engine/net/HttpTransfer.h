// The state one request shares between its caller and the network worker: whoever decides the outcome first (the
// worker's answer or the caller's cancel) delivers it, exactly once.
#pragma once

#include <atomic>
#include <functional>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine::detail {

class HttpTransfer {
public:
    using Delivery = std::function<void(HttpResponse)>;

    HttpTransfer(HttpRequest request, Delivery deliver) : request_(std::move(request)), deliver_(std::move(deliver)) {}

    const HttpRequest& request() const { return request_; }

    // Returns false when the outcome was already decided; the response is then dropped.
    bool Finish(HttpResponse response);
    bool IsFinished() const { return finished_.load(std::memory_order_acquire); }

    // Filled by the worker thread alone while the transfer is in flight.
    HttpResponse answer;
    bool bodyTooLarge = false;

private:
    HttpRequest request_;
    Delivery deliver_;
    std::atomic<bool> finished_{false};
};

}  // namespace engine::detail
