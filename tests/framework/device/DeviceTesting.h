// A device of chosen strength for the quality suites: memory, graphics chip and the remote thresholds.
#pragma once

#include <string>

#include "engine/app/SystemInfo.h"
#include "framework/device/ISystemRequirementsProvider.h"

namespace vexa::test {

// The thresholds the remote configuration ships with.
class FixedRequirements : public ISystemRequirementsProvider {
public:
    FixedRequirements(int systemMemory = 2048, int graphicsMemory = 768)
        : systemMemory_(systemMemory), graphicsMemory_(graphicsMemory) {}
    int MinSystemMemory() const override { return systemMemory_; }
    int MinGraphicsMemory() const override { return graphicsMemory_; }

private:
    int systemMemory_;
    int graphicsMemory_;
};

inline void SetDevice(int systemMemory, int graphicsMemory, const std::string& gpu = "Mali-G52") {
    engine::SystemInfo::SetSystemMemorySize(systemMemory);
    engine::SystemInfo::SetGraphicsMemorySize(graphicsMemory);
    engine::SystemInfo::SetGraphicsDeviceName(gpu);
}

inline void SetStrongDevice() {
    SetDevice(4096, 1024);
}
inline void SetWeakDevice() {
    SetDevice(1024, 512);
}

}  // namespace vexa::test
