// The publishing layer's server-time call: unix seconds as the maker's backend reports them, or -1 on failure.
// It may block its caller until the request completes or times out.
#pragma once

#include <cstdint>

namespace vexa {

class IServerTimeSource {
public:
    virtual ~IServerTimeSource() = default;
    virtual std::int32_t GetServerTime() = 0;
};

}  // namespace vexa
