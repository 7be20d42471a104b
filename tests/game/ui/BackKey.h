// The device back key as the player presses it: one press on the next frame, then time for the screens it closes to
// finish their animation.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace vexa::test {

class BackKey {
public:
    BackKey() : keys_(&engine::Input::AddSource<engine::ScriptedInput>()) {}

    void Press(int settleFrames = 30) {
        keys_->TapKey(engine::KeyCode::Escape);
        engine::Engine::Instance().TickFrames(settleFrames);
    }

private:
    engine::ScriptedInput* keys_;
};

}  // namespace vexa::test
