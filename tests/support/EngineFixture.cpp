/*
 * Resets the process-wide engine state before and after each test, installs fake clocks, and
 * copies each log message into log_ for the tests to query.
 */
#include "tests/support/EngineFixture.h"

namespace vexa::test {

void EngineFixture::SetUp() {
    engine::ProcessState::ResetAll();
    clock_ = std::make_shared<engine::VirtualClock>();
    wallClock_ = std::make_shared<engine::FakeWallClock>();
    engine::Engine::Instance().Configure({clock_, wallClock_});
    engine::Engine::Instance().scenes().CreateScene("TestScene", -1);
    engine::Log::SetConsole(false);
    listener_ = engine::Log::AddListener([this](std::string_view m, std::string_view, engine::LogType t) {
        log_.push_back({std::string(m), t});
    });
}

void EngineFixture::TearDown() {
    // The listener captures this fixture, so it has to go before the fixture does; messages from
    // the reset below are no longer captured.
    engine::Log::RemoveListener(listener_);
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(true);
}

std::vector<std::string> EngineFixture::Logged(engine::LogType minimum) const {
    std::vector<std::string> out;
    for (auto& l : log_) {
        // Relies on the LogType values rising with severity; CountLogged, in contrast, matches one
        // type exactly.
        if (static_cast<int>(l.type) >= static_cast<int>(minimum)) out.push_back(l.message);
    }
    return out;
}

int EngineFixture::CountLogged(engine::LogType type) const {
    int n = 0;
    for (auto& l : log_)
        n += l.type == type ? 1 : 0;
    return n;
}

}  // namespace vexa::test
