// The values that cross the native bridge: plain values and references to objects living on the native side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

// An object on the native side; id 0 is no object.
struct NativeObjectId {
    std::int64_t id = 0;
    std::string className;

    bool operator==(const NativeObjectId&) const = default;
};

// Monostate is what an unknown class, member or failed call answers.
using NativeValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string, NativeObjectId>;
using NativeArgs = std::vector<NativeValue>;

// The value as T when it holds one (an int also reads as a 64-bit int), else none.
template <class T>
std::optional<T> NativeValueAs(const NativeValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    if constexpr (std::is_same_v<T, std::int64_t>) {
        if (const int* held = std::get_if<int>(&value)) return *held;
    }
    return std::nullopt;
}

// A short text of the value for logs.
std::string DescribeNativeValue(const NativeValue& value);

}  // namespace platform
