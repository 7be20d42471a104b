// The publishing SDK's server time as the cloud save needs it, so the connection test can stand on any source.
#pragma once

#include <cstdint>

namespace vexa {

class IKorvelWrapper {
public:
    virtual ~IKorvelWrapper() = default;
    // Unix seconds, -1 when no time was received. May block up to the SDK's own time limit.
    virtual std::int32_t GetServerTime() = 0;
};

}  // namespace vexa
