// Hands the remote memory thresholds of the high quality level to the quality selection, read afresh at each call.
#pragma once

#include "framework/device/ISystemRequirementsProvider.h"

namespace vexa {

class SystemRequirementsProvider : public ISystemRequirementsProvider {
public:
    int MinSystemMemory() const override;
    int MinGraphicsMemory() const override;
};

}  // namespace vexa
