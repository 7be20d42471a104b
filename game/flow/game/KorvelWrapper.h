// The game's wrapper of the publishing SDK's server time, made when the game scene loads and handed to the cloud
// save's connection test.
#pragma once

#include <cstdint>

#include "backend/cloudsave/IKorvelWrapper.h"

namespace vexa {

class KorvelWrapper final : public IKorvelWrapper {
public:
    // The SDK's answer (which blocks up to its own time limit); -1 for none, and for a time past the 32-bit range.
    std::int32_t GetServerTime() override;
};

}  // namespace vexa
