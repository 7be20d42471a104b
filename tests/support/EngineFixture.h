// A fresh engine per test: virtual clock, a fake wall clock, an empty active scene and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vexa::test {

struct CapturedLog {
    std::string message;
    engine::LogType type;
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of `seconds` on the virtual clock.
    void Tick(double seconds = 1.0 / 60.0) { engine::Engine::Instance().Tick(seconds); }
    void Frames(int n, double seconds = 1.0 / 60.0) { engine::Engine::Instance().TickFrames(n, seconds); }

    // Logged messages of at least the given level.
    std::vector<std::string> Logged(engine::LogType minimum = engine::LogType::Warning) const;
    int CountLogged(engine::LogType type) const;
    void ClearLog() { log_.clear(); }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::FakeWallClock> wallClock_;
    std::vector<CapturedLog> log_;
    int listener_ = 0;
};

}  // namespace vexa::test
