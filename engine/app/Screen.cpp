/*
 * Holds one size and density that the getters read and SetResolution replaces as a whole.
 */
#include "engine/app/Screen.h"

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
};

ScreenState& State() {
    static ScreenState s;
    return s;
}

const engine::ProcessReset reset{[] { Screen::ResetForTests(); }};

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

void Screen::SetResolution(int width, int height, float dpi) {
    // A zero or negative side leaves the former size and density in place, so both sides stay
    // above 0.
    if (width <= 0 || height <= 0) return;
    State() = ScreenState{width, height, dpi};
}

void Screen::ResetForTests() {
    State() = ScreenState{};
}

}  // namespace engine
