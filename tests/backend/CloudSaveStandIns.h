// The game's side of the cloud save as the backend suites stand it in: a reboot that only counts, and a server clock
// that says what the test set.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "backend/cloudsave/IGameRebootService.h"
#include "backend/cloudsave/IKorvelWrapper.h"
#include "engine/core/MainThread.h"

namespace vexa::test {

class CountingReboot final : public IGameRebootService {
public:
    void Reboot() override { ++reboots; }
    int reboots = 0;
};

class FixedServerTime final : public IKorvelWrapper {
public:
    // Through the inbox, as the SDK answers.
    void GetServerTime(std::function<void(std::int64_t)> onDone) override {
        engine::MainThread::Post([onDone = std::move(onDone), answer = time] { onDone(answer); });
    }
    std::int64_t time = 1'700'000'000;
};

}  // namespace vexa::test
