// A kit result: Response<> carries only the error, Response<T> a payload too. A default Response<> is a success; a
// failed Response<T> holds the default T, which means nothing.
#pragma once

#include <utility>

#include "backend/core/IResponse.h"

namespace vexa {

template <class T = void>
class Response final : public IResponse {
public:
    Response() = default;
    explicit Response(T payload) : payload_(std::move(payload)) {}
    explicit Response(BackendErrorPtr error) : error_(std::move(error)) {}

    const T& Payload() const { return payload_; }
    const BackendErrorPtr& Exception() const override { return error_; }

private:
    T payload_{};
    BackendErrorPtr error_;
};

template <>
class Response<void> final : public IResponse {
public:
    Response() = default;
    explicit Response(BackendErrorPtr error) : error_(std::move(error)) {}

    const BackendErrorPtr& Exception() const override { return error_; }

private:
    BackendErrorPtr error_;
};

}  // namespace vexa
