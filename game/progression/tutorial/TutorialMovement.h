// `TutorialMovement`: the first step: its hints stay until the player has steered with the joystick for long enough,
// summed over separate drags.
#pragma once

#include "engine/core/Math.h"
#include "game/progression/tutorial/Tutorial.h"

namespace vexa {

class TutorialMovement : public Tutorial {
public:
    Type TutorialType() const override { return Type::Movement; }

    float movementTimer() const { return _movementTimer; }

    static void Reflect(engine::TypeBuilder<TutorialMovement>& t);

protected:
    void SubscribeCompletionListener() override;
    void UnsubscribeCompletionListener() override;

private:
    void OnInputChanged(engine::Vector2 input);

    float _requiredTimeToMove = 2.0f;
    // Not saved: a restart counts from 0 again.
    float _movementTimer = 0.0f;
};

}  // namespace vexa
