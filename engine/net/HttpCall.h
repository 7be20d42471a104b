// The caller's handle on a request sent with Http::Send: it can give the request up and tell whether it is over.
#pragma once

#include <memory>

namespace engine {

namespace detail {
class HttpTransfer;
}

class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<detail::HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

    // The callback gets a Cancelled response at the next inbox phase, unless the outcome was already decided; the
    // transfer itself is dropped by the worker.
    void Cancel();
    // The outcome is decided (the callback may still wait for the inbox).
    bool IsDone() const;
    bool valid() const { return transfer_ != nullptr; }

private:
    std::shared_ptr<detail::HttpTransfer> transfer_;
};

}  // namespace engine
