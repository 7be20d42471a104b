/*
 * Keeps process-wide application state behind static calls. Quit, frame rate and reachability are
 * only recorded here for others to read, while focus and pause are pushed on, first to the engine
 * and then to event subscribers.
 */
#include "engine/app/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"

#ifndef VEXA_VERSION
// Used only when the build does not define a version.
#define VEXA_VERSION "0.0.0"
#endif

namespace engine {
namespace {

struct AppState {
    std::filesystem::path dataPath;
    bool quitRequested = false;
    bool focused = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
};

AppState& State() {
    // Built on first use, so static initialisers elsewhere can call in before this file's own have
    // run.
    static AppState s;
    return s;
}

const engine::ProcessReset reset{[] { Application::ResetForTests(); }};

}  // namespace

Event<bool> Application::focusChanged;
Event<bool> Application::pauseChanged;

std::string Application::version() {
    return VEXA_VERSION;
}
std::string Application::platform() {
    return "Linux";
}

const std::filesystem::path& Application::dataPath() {
    return State().dataPath;
}
void Application::SetDataPath(std::filesystem::path path) {
    State().dataPath = std::move(path);
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

void Application::RaiseFocus(bool focused) {
    // Stored before anyone is told, so a hook or subscriber that asks isFocused() sees the new
    // value. Pause has no such stored flag.
    State().focused = focused;
    Engine::Instance().RaiseFocus(focused);
    focusChanged.Raise(focused);
}

void Application::RaisePause(bool paused) {
    Engine::Instance().RaisePause(paused);
    pauseChanged.Raise(paused);
}

bool Application::isFocused() {
    return State().focused;
}

NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void Application::ResetForTests() {
    State() = AppState{};
    // The events live outside AppState, so assigning a fresh one does not drop their subscribers.
    focusChanged.Clear();
    pauseChanged.Clear();
}

}  // namespace engine
