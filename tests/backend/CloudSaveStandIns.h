// The game's side of the cloud save as the backend suites stand it in: a reboot that only counts, and a server clock
// that says what the test set.
#pragma once

#include <cstdint>

#include "backend/cloudsave/IGameRebootService.h"
#include "backend/cloudsave/IKorvelWrapper.h"

namespace vexa::test {

class CountingReboot final : public IGameRebootService {
public:
    void Reboot() override {
        ++reboots;
        ++savingReboots;
    }
    void RebootWithoutSaving() override { ++reboots; }
    // Every restart, and those of them that save the progress in memory first.
    int reboots = 0;
    int savingReboots = 0;
};

class FixedServerTime final : public IKorvelWrapper {
public:
    std::int32_t GetServerTime() override { return time; }
    std::int32_t time = 1'700'000'000;
};

}  // namespace vexa::test
