/*
 * Registers itself with the level's camera manager as a source of camera offset when the player
 * enters, and withdraws on exit or destruction. The manager receives this object rather than the
 * offset, and reads the value through `GetCameraSettings`.
 */
#include "game/actors/world/CameraSettingsOverrideTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {
namespace {

// Looked up on each call instead of being kept, so a level that is absent or has no camera gives
// null and the request is skipped.
CameraManager* LevelCameraManager() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->CameraManager() : nullptr;
}

}  // namespace

void CameraSettingsOverrideTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    if (CameraManager* cameras = LevelCameraManager()) cameras->AddCameraOverrideRequest(*this);
}

void CameraSettingsOverrideTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    if (CameraManager* cameras = LevelCameraManager()) cameras->RemoveCameraOverrideRequest(*this);
}

void CameraSettingsOverrideTrigger::OnDestroy() {
    // Withdraws without knowing whether the player was inside, so a request may never have been
    // made and the manager has to accept that. It keeps the manager from holding on to a destroyed
    // trigger.
    if (CameraManager* cameras = LevelCameraManager()) cameras->RemoveCameraOverrideRequest(*this);
}

void CameraSettingsOverrideTrigger::Reflect(engine::TypeBuilder<CameraSettingsOverrideTrigger>& t) {
    t.Field("_cameraOffsetOverride", &CameraSettingsOverrideTrigger::_cameraOffsetOverride);
}

namespace {
const engine::TypeRegistrar<CameraSettingsOverrideTrigger> registrar("CameraSettingsOverrideTrigger");
}

}  // namespace vexa
