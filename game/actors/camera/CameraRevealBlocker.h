// The interface's touch blocker as the camera reveals use it: shown while a reveal must not be interrupted.
#pragma once

namespace vexa {

class CameraRevealBlocker {
public:
    // Nothing outside a scene with the game's interface manager.
    static void Toggle(bool value);
};

}  // namespace vexa
