/*
 * Slides the eye along its local x axis toward a target chosen each frame. The trigger callbacks
 * only set or clear the player reference; Update reads it and aims for 0 when it is empty.
 */
#include "game/progression/buildings/AltarBuildingEyeMover.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<AltarBuildingEyeMover> registrar("AltarBuildingEyeMover");
}

void AltarBuildingEyeMover::OnTriggerEnter(engine::Collider& other) {
    if (Player* player = other.GetComponent<Player>()) _playerTransform = &player->transform();
}

void AltarBuildingEyeMover::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() != nullptr) _playerTransform.Reset();
}

void AltarBuildingEyeMover::Update() {
    engine::Transform* eye = _altarEye.Get();
    if (eye == nullptr) return;
    float target = 0.0f;
    if (engine::Transform* player = _playerTransform.Get()) {
        // std::clamp needs its lower bound not above the upper one, so a negative threshold is
        // made positive here.
        const float limit = std::abs(_moveThreshold);
        target = std::clamp(eye->InverseTransformPoint(player->position()).x, -limit, limit);
    }
    // The step is a share of the remaining distance: speed 2 and a 0.1 s frame cover 20% of it.
    // The cap at 1 keeps a long frame from overshooting the target.
    const float fraction = std::clamp(engine::Time::deltaTime() * _eyeMoveSpeed, 0.0f, 1.0f);
    engine::Vector3 local = eye->localPosition();
    local.x += (target - local.x) * fraction;
    eye->SetLocalPosition(local);
}

void AltarBuildingEyeMover::Reflect(engine::TypeBuilder<AltarBuildingEyeMover>& t) {
    t.Field("_altarEye", &AltarBuildingEyeMover::_altarEye)
        .Field("_eyeMoveSpeed", &AltarBuildingEyeMover::_eyeMoveSpeed)
        .Field("_moveThreshold", &AltarBuildingEyeMover::_moveThreshold);
}

}  // namespace vexa
