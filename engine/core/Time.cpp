/*
 * Answers time queries from one shared State, and takes real and wall-clock time from the Engine's
 * clocks. While inFixed is set, the delta getters and time() switch to the fixed values, so the
 * same game code can run in either kind of step.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() {
    return state().inFixed ? state().fixedDeltaTime : state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().inFixed ? state().fixedDeltaTime : state().unscaledDeltaTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    state().timeScale = std::clamp(scale, 0.0f, 100.0f);
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // NaN is refused as well, since it compares false.
    if (step > 0.0f) state().fixedDeltaTime = step;
}
double Time::time() {
    return state().inFixed ? state().fixedTime : state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
double Time::fixedTime() {
    return state().fixedTime;
}
double Time::realtimeSinceStartup() {
    // Reads the clock on each call, so two calls within one frame can differ, unlike time(), which
    // returns a stored value.
    return Engine::Instance().clock().Now() - state().startClock;
}
std::int64_t Time::frameCount() {
    return state().frameCount;
}
bool Time::inFixedTimeStep() {
    return state().inFixed;
}
std::int64_t Time::UnixNow() {
    return Engine::Instance().wallClock().UnixSeconds();
}
IWallClock& Time::wallClock() {
    return Engine::Instance().wallClock();
}
std::int64_t Time::processStartUnix() {
    return state().processStartUnix;
}

}  // namespace engine
