// The publishing SDK's server time as the cloud save needs it, so the connection test can stand on any source.
#pragma once

#include <cstdint>
#include <functional>

namespace vexa {

class IKorvelWrapper {
public:
    virtual ~IKorvelWrapper() = default;
    // Asks without waiting: `onDone` runs once, on the main thread and never inside this call, with Unix seconds
    // (64-bit, so past 2038 too) or -1 when no time was received within the SDK's own time limit.
    virtual void GetServerTime(std::function<void(std::int64_t)> onDone) = 0;
};

}  // namespace vexa
