/*
 * Decides on each frame, and at once when the player's action changes, whether the ring and the
 * camera offset are on. The trigger callbacks feed a tracker of targets, which the player's death
 * or the end of a hunt empties. `Evaluate` weighs the tracker against the current action and the
 * gear level, and `Show` applies the answer to ring and camera together. `Init` can run again with
 * a new gun to resize sphere and ring.
 */
#include "game/actors/player/PlayerRangeIndicator.h"

#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerIdleAction.h"
#include "game/actors/player/PlayerShootAction.h"
#include "game/actors/targets/Target.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/tweens/DashedLineRenderer.h"

namespace vexa {
namespace {

// Null while no level services exist, so each caller checks the result.
CameraManager* Cameras() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->CameraManager() : nullptr;
}

}  // namespace

void PlayerRangeIndicator::Init(PlayerShootAction& shootAction) {
    _shootAction = &shootAction;
    const float range = shootAction.GetAttackRange();
    if (engine::SphereCollider* trigger = _trigger.Get()) {
        // The mask is inverted because the collider takes the layers to leave out: with only bit 8
        // in the target mask, every layer but 8 is excluded.
        trigger->SetExcludeLayers(engine::LayerMask{~shootAction.GetTargetLayers()});
        trigger->SetRadius(range);
    }
    if (DashedLineRenderer* ring = _rangeLines.Get()) {
        ring->SetRadius(range);
        // Set without a fade, so the ring begins in its hidden colour.
        ring->SetColor(_inactiveColor);
    }
}

CameraSettingsOffset PlayerRangeIndicator::GetCameraSettings() const {
    return CameraSettingsOffset(_cameraFovOffset, 0, 0, 0, 0, 0, 0);
}

void PlayerRangeIndicator::OnEnable() {
    // These events belong to the types and not to one object, so each `Add` here needs its
    // matching `Remove` in `OnDisable`.
    Player::Died.Add(this, &PlayerRangeIndicator::ClearTargets);
    HuntState::HuntExited.Add(this, &PlayerRangeIndicator::ClearTargets);
    Player::ActionChanged.Add(this, &PlayerRangeIndicator::OnActionChanged);
}

void PlayerRangeIndicator::OnDisable() {
    Player::Died.Remove(this, &PlayerRangeIndicator::ClearTargets);
    HuntState::HuntExited.Remove(this, &PlayerRangeIndicator::ClearTargets);
    Player::ActionChanged.Remove(this, &PlayerRangeIndicator::OnActionChanged);
}

void PlayerRangeIndicator::OnDestroy() {
    ClearTargets();
    // The camera manager keeps a plain pointer to its requesters.
    if (CameraManager* cameras = Cameras()) cameras->RemoveCameraOverrideRequest(*this);
}

void PlayerRangeIndicator::OnTriggerEnter(engine::Collider& other) {
    Target* target = ShootableTargetTracker::TargetOf(other);
    // Viability counts only on the way in. `OnTriggerExit` removes without asking, so a target
    // that stopped being viable inside the sphere still leaves the tracker.
    if (target != nullptr && target->IsViableTarget()) _shootableTargets.Add(*target);
}

void PlayerRangeIndicator::OnTriggerExit(engine::Collider& other) {
    if (Target* target = ShootableTargetTracker::TargetOf(other)) _shootableTargets.Remove(*target);
}

void PlayerRangeIndicator::OnActionChanged(PlayerAction* action) {
    // Kept because `Update` judges by it on the frames between two action changes.
    _currentAction = action;
    Evaluate();
}

void PlayerRangeIndicator::Update() {
    Evaluate();
}

void PlayerRangeIndicator::Evaluate() {
    if (!_shootableTargets.AnyActive()) {
        Show(false);
        return;
    }
    const PlayerAction* action = _currentAction.Get();
    // No action at all counts as standing. The casts also accept subclasses of the two actions,
    // while any other action hides the ring even with targets in range.
    const bool standingOrShooting = action == nullptr || dynamic_cast<const PlayerShootAction*>(action) != nullptr ||
                                    dynamic_cast<const PlayerIdleAction*>(action) != nullptr;
    Show(standingOrShooting && !_shootableTargets.Empty() && PlayerShootAction::IsPrimaryWeaponLevelReached());
}

void PlayerRangeIndicator::Show(bool on) {
    // `Evaluate` calls this on every frame, whether the answer changed or not, so the requests
    // below repeat with the same values.
    _shown = on;
    CameraManager* cameras = Cameras();
    DashedLineRenderer* ring = _rangeLines.Get();
    if (on) {
        if (cameras != nullptr) cameras->AddCameraOverrideRequest(*this);
        if (ring != nullptr) ring->FadeColor(_activeColor, _fadeDuration);
        return;
    }
    if (ring != nullptr) ring->FadeColor(_inactiveColor, _fadeDuration);
    if (cameras != nullptr) cameras->RemoveCameraOverrideRequest(*this);
}

void PlayerRangeIndicator::Reflect(engine::TypeBuilder<PlayerRangeIndicator>& t) {
    t.Field("_trigger", &PlayerRangeIndicator::_trigger)
        .Field("_rangeLines", &PlayerRangeIndicator::_rangeLines)
        .Field("_fadeDuration", &PlayerRangeIndicator::_fadeDuration)
        .Field("_activeColor", &PlayerRangeIndicator::_activeColor)
        .Field("_inactiveColor", &PlayerRangeIndicator::_inactiveColor)
        .Field("_cameraFovOffset", &PlayerRangeIndicator::_cameraFovOffset);
}

namespace {
const engine::TypeRegistrar<PlayerRangeIndicator> registrar("PlayerRangeIndicator");
}

}  // namespace vexa
