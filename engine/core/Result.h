// The result of input/output work: a value, or an error that says what failed.
#pragma once

#include <string>
#include <utility>

#include <tl/expected.hpp>

namespace engine {

struct Error {
    std::string message;
};

template <class T = void>
using Result = tl::expected<T, Error>;

inline tl::unexpected<Error> Fail(std::string message) {
    return tl::unexpected<Error>(Error{std::move(message)});
}

}  // namespace engine
