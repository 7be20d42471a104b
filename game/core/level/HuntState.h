// The hunt manager's static hunt-active flag, declared below the actors so that the camera and the actors can read
// it without reaching up to the hunt manager, which sets it while a hunt is loaded or played.
#pragma once

namespace vexa {

class HuntState {
public:
    static bool huntActive;

    static void ResetForTests();
};

}  // namespace vexa
