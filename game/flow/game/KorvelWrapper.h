// The game's wrapper of the publishing SDK's server time, made when the game scene loads and handed to the cloud
// save's connection test.
#pragma once

#include <cstdint>
#include <functional>

#include "backend/cloudsave/IKorvelWrapper.h"

namespace vexa {

class KorvelWrapper final : public IKorvelWrapper {
public:
    // The SDK's answer unchanged, through the main-thread inbox.
    void GetServerTime(std::function<void(std::int64_t)> onDone) override;
};

}  // namespace vexa
