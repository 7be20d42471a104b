// The frame's time values, read by game code; the Engine writes them.
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace engine {

class Time {
public:
    static float deltaTime();  // the step length inside fixed callbacks
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped to 0..100
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);  // values at or below 0 are refused
    static float maximumDeltaTime();
    static double time();          // scaled seconds since start (the fixed time inside fixed callbacks)
    static double unscaledTime();  // unscaled seconds since start
    static double fixedTime();
    static double realtimeSinceStartup();  // from the clock, not from frames
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    // Wall clock seconds (unix, UTC) from the injected wall clock.
    static std::int64_t UnixNow();
    static IWallClock& wallClock();

    // The process-start stamp on the wall clock.
    static std::int64_t processStartUnix();

private:
    friend class Engine;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double startClock = 0.0;
        std::int64_t frameCount = 0;
        bool inFixed = false;
        std::int64_t processStartUnix = 0;
    };
    static State& state();
};

}  // namespace engine
