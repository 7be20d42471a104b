#include "backend/core/BackendError.h"

#include <utility>

namespace vexa {

BackendError::BackendError(BackendErrorKind kind, int status, int serverCode, std::string message)
    : kind_(kind), status_(status), serverCode_(serverCode), message_(std::move(message)) {}

BackendErrorPtr BackendError::General(std::string message) {
    return BackendErrorPtr(new BackendError(BackendErrorKind::General, 0, 0, std::move(message)));
}

BackendErrorPtr BackendError::ServerResponse(int httpStatus, int serverCode, std::string message) {
    return BackendErrorPtr(
        new BackendError(BackendErrorKind::ServerResponse, httpStatus, serverCode, std::move(message)));
}

BackendErrorPtr BackendError::HttpRequest(std::string message) {
    return BackendErrorPtr(new BackendError(BackendErrorKind::HttpRequest, 0, 0, std::move(message)));
}

BackendErrorPtr BackendError::Canceled(std::string message) {
    return BackendErrorPtr(new BackendError(BackendErrorKind::Canceled, 0, 0, std::move(message)));
}

const char* BackendError::TypeName() const {
    switch (kind_) {
        case BackendErrorKind::ServerResponse:
            return "ServerResponseError";
        case BackendErrorKind::HttpRequest:
            return "HttpRequestError";
        case BackendErrorKind::Canceled:
            return "TaskCanceledError";
        case BackendErrorKind::General:
            break;
    }
    return "BackendError";
}

std::string BackendError::ToString() const {
    std::string text = TypeName();
    text += ": ";
    if (kind_ == BackendErrorKind::ServerResponse) text += "(" + std::to_string(status_) + ") ";
    text += message_;
    return text;
}

}  // namespace vexa
