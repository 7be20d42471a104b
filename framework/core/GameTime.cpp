/*
 * Adds frame deltas to a scaled and an unscaled clock, each with a running total and a remainder
 * that raises an event when it reaches one second. The canProgressTime flag gates only the scaled
 * clock. Time scale requests are clamped here and passed to the engine with a matching physics
 * step.
 */
#include "framework/core/GameTime.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace vexa {
namespace {
constexpr float kPhysicsStep = 0.02f;
const engine::ProcessReset reset{[] { GameTime::ResetForTests(); }};
}  // namespace

engine::Event<> GameTime::SecondPassed;
engine::Event<> GameTime::UnscaledSecondPassed;
bool GameTime::canProgressTime = true;
float GameTime::_unscaledTimePassed = 0.0f;
float GameTime::_unscaledTimeSinceLastSecondPassed = 0.0f;
float GameTime::_timePassed = 0.0f;
float GameTime::_timeSinceLastSecondPassed = 0.0f;

bool GameTime::ProgressTime(float deltaTime) {
    if (!canProgressTime) return false;
    _timePassed += deltaTime;
    _timeSinceLastSecondPassed += deltaTime;
    // One event a frame at most: a backlog is paid off one second per frame.
    if (_timeSinceLastSecondPassed >= 1.0f) {
        // Subtracting keeps the fraction: 0.9 + 0.3 gives 1.2, so 0.2 counts toward the next
        // second. It comes before Raise, so a handler that throws cannot make the same second
        // count twice.
        _timeSinceLastSecondPassed -= 1.0f;
        SecondPassed.Raise();
    }
    return true;
}

void GameTime::ProgressUnscaledTime(float unscaledDeltaTime) {
    _unscaledTimePassed += unscaledDeltaTime;
    _unscaledTimeSinceLastSecondPassed += unscaledDeltaTime;
    if (_unscaledTimeSinceLastSecondPassed >= 1.0f) {
        _unscaledTimeSinceLastSecondPassed -= 1.0f;
        UnscaledSecondPassed.Raise();
    }
}

void GameTime::ResetTimeProgress() {
    _timePassed = 0.0f;
    canProgressTime = false;
}

void GameTime::SetTimeScale(float timeScale) {
    // A scale of 0.5 gives a step of 0.01 s, and 2 is clamped to 1 with a step of 0.02 s. Zero or
    // a negative scale pauses time but keeps the 0.02 s step, since multiplying would give a step
    // of 0.
    const float scale = timeScale < 0.0f ? 0.0f : std::min(timeScale, 1.0f);
    engine::Time::SetTimeScale(scale);
    // The step follows the clamped scale: a scale asked above 1 must not stretch the step past 0.02 s.
    engine::Time::SetFixedDeltaTime(scale > 0.0f ? kPhysicsStep * scale : kPhysicsStep);
}

void GameTime::ResetForTests() {
    SecondPassed.Clear();
    UnscaledSecondPassed.Clear();
    canProgressTime = true;
    _unscaledTimePassed = _unscaledTimeSinceLastSecondPassed = _timePassed = _timeSinceLastSecondPassed = 0.0f;
}

}  // namespace vexa
