/*
 * Keeps three bit sets indexed by key value: held keys last until released, while down and up
 * marks last until BeginFrame. Only a real change of state sets a mark, so repeats leave none.
 */
#include "engine/input/KeyboardState.h"

namespace engine {

void KeyboardState::BeginFrame() {
    down_.reset();
    up_.reset();
}

bool KeyboardState::Press(KeyCode key) {
    if (!IsValidKeyCode(key)) return false;
    const auto i = static_cast<std::size_t>(key);
    if (held_.test(i)) return false;
    held_.set(i);
    down_.set(i);
    return true;
}

// The down mark stays, so a key pressed and released within one frame reads as both, though no
// longer held.
bool KeyboardState::Release(KeyCode key) {
    if (!IsValidKeyCode(key)) return false;
    const auto i = static_cast<std::size_t>(key);
    if (!held_.test(i)) return false;
    held_.reset(i);
    up_.set(i);
    return true;
}

void KeyboardState::Clear() {
    held_.reset();
    down_.reset();
    up_.reset();
}

bool KeyboardState::IsHeld(KeyCode key) const {
    return IsValidKeyCode(key) && held_.test(static_cast<std::size_t>(key));
}

bool KeyboardState::WentDown(KeyCode key) const {
    return IsValidKeyCode(key) && down_.test(static_cast<std::size_t>(key));
}

bool KeyboardState::WentUp(KeyCode key) const {
    return IsValidKeyCode(key) && up_.test(static_cast<std::size_t>(key));
}

}  // namespace engine
