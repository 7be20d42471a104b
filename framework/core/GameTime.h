// The framework clock: scaled and unscaled game time, whole-second events, and the one way the game changes the
// engine's time scale. Process-wide: scene loads do not reset it.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class GameTime {
public:
    static engine::Event<> SecondPassed;
    static engine::Event<> UnscaledSecondPassed;

    static float TimePassed() { return _timePassed; }
    static float UnscaledTimePassed() { return _unscaledTimePassed; }

    // Called by the scene manager's update only. False (and nothing changes) once time progress is off.
    static bool ProgressTime(float deltaTime);
    static void ProgressUnscaledTime(float unscaledDeltaTime);
    // Stops scaled time for the rest of the process.
    static void ResetTimeProgress();
    // Scale within 0..1; the physics step follows the scale so physics keeps its pace per scaled second.
    static void SetTimeScale(float timeScale);

    static bool canProgressTime;

    static void ResetForTests();

private:
    static float _unscaledTimePassed;
    static float _unscaledTimeSinceLastSecondPassed;
    static float _timePassed;
    static float _timeSinceLastSecondPassed;
};

}  // namespace vexa
