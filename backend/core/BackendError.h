// The error that ended a kit operation. Its kind is kept as a tag with a short type name, so callers can sort
// failures (a server answer with its HTTP status, a request that got no answer, a cancellation) and log the name.
#pragma once

#include <memory>
#include <string>

namespace vexa {

enum class BackendErrorKind { General, ServerResponse, HttpRequest, Canceled };

class BackendError {
public:
    static std::shared_ptr<const BackendError> General(std::string message);
    // The server answered with a failure: its HTTP status and, when the body had one, its own error code.
    static std::shared_ptr<const BackendError> ServerResponse(int httpStatus, int serverCode, std::string message);
    // No usable answer: no connection, a time limit, a broken transfer.
    static std::shared_ptr<const BackendError> HttpRequest(std::string message);
    static std::shared_ptr<const BackendError> Canceled(std::string message = "The operation was canceled.");

    BackendErrorKind Kind() const { return kind_; }
    // "ServerResponseError", "HttpRequestError", "TaskCanceledError" or "BackendError".
    const char* TypeName() const;
    const std::string& Message() const { return message_; }
    // The HTTP status of a server answer; 0 for the other kinds.
    int StatusCode() const { return status_; }
    int ServerCode() const { return serverCode_; }
    // Kind, message and, for a server answer, its status: "ServerResponseError: (404) not found".
    std::string ToString() const;

private:
    BackendError(BackendErrorKind kind, int status, int serverCode, std::string message);

    BackendErrorKind kind_;
    int status_;
    int serverCode_;
    std::string message_;
};

using BackendErrorPtr = std::shared_ptr<const BackendError>;

}  // namespace vexa
