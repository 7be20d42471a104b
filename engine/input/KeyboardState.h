// Held keys plus the keys that went down or up this frame; the frame's changes clear when the next frame begins.
#pragma once

#include <bitset>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardState {
public:
    void BeginFrame();
    // False (and no change) when the key is already held, is None or lies outside the enum: a repeat is no press.
    bool Press(KeyCode key);
    // False when the key is not held.
    bool Release(KeyCode key);
    void Clear();

    bool IsHeld(KeyCode key) const;
    bool WentDown(KeyCode key) const;
    bool WentUp(KeyCode key) const;
    bool anyHeld() const { return held_.any(); }
    bool anyWentDown() const { return down_.any(); }

private:
    std::bitset<kKeyCodeCount> held_, down_, up_;
};

}  // namespace engine
