// The game's side of the cloud save as the backend suites stand it in: a reboot that only counts, the records' version
// and a server clock that say what the test set.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/cloudsave/ICloudSaveVersioning.h"
#include "backend/cloudsave/IGameRebootService.h"
#include "backend/cloudsave/IKorvelWrapper.h"
#include "engine/core/MainThread.h"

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

// The records' version as the test sets it (an object with a "version"), and what each download made of the version
// record.
class RecordingVersioning final : public ICloudSaveVersioning {
public:
    std::string Current() const override { return current; }
    bool Readable(std::string_view text) const override { return text.starts_with(R"({"version":)"); }
    void Take(const std::optional<std::string>& text) override {
        taken.push_back(text);
        if (text) current = *text;
    }
    std::string current = R"({"version":"local"})";
    std::vector<std::optional<std::string>> taken;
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
