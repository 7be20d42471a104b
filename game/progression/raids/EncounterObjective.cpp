/*
 * Holds the part shared by all objectives: starting keeps the stage's callback and begins
 * listening, and completing stops listening and fires that callback at most once per start.
 * Derived objectives decide when to call CompleteObjective.
 */
#include "game/progression/raids/EncounterObjective.h"

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/camera/CallbackCameraReveal.h"
#include "game/actors/camera/CameraManager.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

void EncounterObjective::StartObjective(CompleteCallback onComplete) {
    _onCompleteCallback = std::move(onComplete);
    // After the callback is kept, so an objective that finds itself met while subscribing can
    // still report to its stage.
    SubscribeCompletionListener();
    if (_panCameraOnStart) PanCamera();
}

void EncounterObjective::CompleteObjective() {
    UnsubscribeCompletionListener();
    // Must precede the callback, because the stage's check reads this flag from each objective.
    _isCompleted = true;
    InvokeProgressed();
    // Moved out first: the stage's check may start the next stage or end the encounter.
    CompleteCallback done = std::move(_onCompleteCallback);
    _onCompleteCallback = nullptr;
    if (done) done();
}

void EncounterObjective::PanCamera() {
    ILevelServices* level = The::TryLevelServices();
    vexa::CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras == nullptr) return;
    engine::Ref<EncounterObjective> self(this);
    cameras->DisplayPointOfInterest(std::make_shared<CallbackCameraReveal>(
        &transform(),
        [self] {
            // The camera arrives later, when the objective may already have been destroyed with
            // its stage.
            if (EncounterObjective* objective = self.Get()) GameUtils::TryToBlink(&objective->transform());
        },
        nullptr, 1.5f, false));
}

void EncounterObjective::Reflect(engine::TypeBuilder<EncounterObjective>& t) {
    t.Field("_panCameraOnStart", &EncounterObjective::_panCameraOnStart).Field("_icon", &EncounterObjective::_icon);
}

namespace {
const engine::TypeRegistrar<EncounterObjective> registrar("EncounterObjective");
}

}  // namespace vexa
