// The memory a device needs for the high quality level, as the remote configuration sets it.
#pragma once

namespace vexa {

class ISystemRequirementsProvider {
public:
    virtual ~ISystemRequirementsProvider() = default;
    // Megabytes.
    virtual int MinSystemMemory() const = 0;
    virtual int MinGraphicsMemory() const = 0;
};

}  // namespace vexa
