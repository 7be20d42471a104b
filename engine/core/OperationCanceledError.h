// The outcome of work that was cancelled: its own type so callers can tell a cancellation from a failure.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
