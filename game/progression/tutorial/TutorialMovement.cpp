/*
 * Adds up frame time over input changes until the required time is reached, then completes the
 * step.
 */
#include "game/progression/tutorial/TutorialMovement.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/PlayerInput.h"

namespace vexa {

void TutorialMovement::SubscribeCompletionListener() {
    // A second subscription would count every frame twice.
    PlayerInput::OnInputChanged.Remove(this, &TutorialMovement::OnInputChanged);
    PlayerInput::OnInputChanged.Add(this, &TutorialMovement::OnInputChanged);
}

void TutorialMovement::UnsubscribeCompletionListener() {
    PlayerInput::OnInputChanged.Remove(this, &TutorialMovement::OnInputChanged);
}

void TutorialMovement::OnInputChanged(engine::Vector2) {
    // The check comes before the sum, so completion falls on the call after the one that reaches
    // the limit: with 2.0 required and 0.5 per call, the fourth call reaches 2.0 and the fifth
    // completes.
    if (_movementTimer >= _requiredTimeToMove) {
        Complete();
        return;
    }
    _movementTimer += engine::Time::deltaTime();
}

void TutorialMovement::Reflect(engine::TypeBuilder<TutorialMovement>& t) {
    t.Base<Tutorial>().Field("_requiredTimeToMove", &TutorialMovement::_requiredTimeToMove);
}

namespace {
const engine::TypeRegistrar<TutorialMovement> registrar("TutorialMovement");
}

}  // namespace vexa
