// The publishing layer's server-time call: unix seconds as the maker's backend reports them, or -1 on failure.
// It never blocks its caller: the answer comes later, on the main thread.
#pragma once

#include <cstdint>
#include <functional>

namespace vexa {

class IServerTimeSource {
public:
    virtual ~IServerTimeSource() = default;
    // `onDone` runs once, on the main thread and never inside this call, with the answer (64-bit, so it holds past
    // 2038) or -1.
    virtual void GetServerTime(std::function<void(std::int64_t)> onDone) = 0;
};

}  // namespace vexa
