// The framework's server clock fed by the publishing SDK's time request, installed when the SDK starts.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/IServerTimeSource.h"

namespace vexa {

class KorvelTimeSource final : public IServerTimeSource {
public:
    void GetServerTime(std::function<void(std::int64_t)> onDone) override;
};

}  // namespace vexa
