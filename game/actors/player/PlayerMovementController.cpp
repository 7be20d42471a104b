/*
 * Moves the player from joystick input and turns his visual to face the way he goes.
 * OnInputChanged stores the latest input in world space; UpdateMovement turns it into a velocity,
 * moves the character controller and updates the moving state; UpdateRotation turns the visual
 * towards the last direction of movement. Init must run before input has any effect, since it
 * supplies the camera and the player whose stats give the speed. Other code follows movement
 * through the started and stopped events.
 */
#include "game/actors/player/PlayerMovementController.h"

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"
#include "game/actors/animation/MovementAnimator.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/player/PlayerStats.h"
#include "game/actors/player/UnitMovementDataProvider.h"
#include "game/core/types/AgentStatsType.h"

namespace vexa {

namespace {

// Missing animation data becomes a null transition, so Init can still build the data provider.
const engine::LinearMixerTransition* TransitionOf(const MovementAnimationData* data) {
    return data != nullptr ? &data->MovementTransition() : nullptr;
}

engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDelta) {
    const engine::Vector3 delta = target - current;
    const float distance = glm::length(delta);
    // Returns the target itself once it is within reach, so a slowing velocity ends at exactly
    // zero and never overshoots. The zero test also keeps the division below valid when maxDelta
    // is negative.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

bool IsZero(const engine::Vector3& v) {
    // Compares the squared length, so vectors shorter than 0.00001 count as zero.
    return glm::dot(v, v) < 1e-10f;
}

}  // namespace

PlayerMovementController::PlayerMovementController() = default;

PlayerMovementController::~PlayerMovementController() = default;

void PlayerMovementController::Init(Player& player) {
    _player = engine::Ref<Player>(&player);
    _cam = engine::Ref<engine::Camera>(engine::Camera::main());
    // On a repeated Init the old animator is disposed while the data provider it was built with
    // still exists; the next statement replaces that provider.
    if (_movementAnimator) _movementAnimator->Dispose();
    _dataProvider = std::make_unique<UnitMovementDataProvider>(player, TransitionOf(_movementAnimationData.Get()),
                                                               TransitionOf(_woundedAnimationData.Get()));
    _movementAnimator = std::make_unique<MovementAnimator>(false, *this, _animationPlayer.Get(), *_dataProvider);
}

float PlayerMovementController::MaxSpeed() const {
    const Player* player = _player.Get();
    const PlayerStats* stats = player != nullptr ? player->Stats() : nullptr;
    // Without stats the speed is 0, so input leaves the player standing.
    if (stats == nullptr) return 0.0f;
    return stats->GetValueFloat(AgentStatsType::Speed, 0) / SpeedValuesConverter * _speedMultiplier;
}

float PlayerMovementController::SpeedToAnimationSpeed() const {
    const MovementAnimationData* data = _movementAnimationData.Get();
    return data != nullptr ? data->AnimationSpeed() : 1.0f;
}

void PlayerMovementController::OnInputChanged(engine::Vector2 input) {
    const engine::Camera* cam = _cam.Get();
    // Without a camera there is no yaw to turn the stick by, and the input is dropped.
    if (cam == nullptr) return;
    // Up on the stick is away from the camera: the stick turns with the camera's yaw.
    const float yaw = cam->transform().eulerAngles().y;
    const engine::Vector2 world = Extensions::RotateBy(input, -yaw);
    // The stick's x and y become world x and z. Height stays 0, so input never drives the player
    // up or down.
    _input = engine::Vector3(world.x, 0.0f, world.y);
}

void PlayerMovementController::UpdateMovement() {
    const float dt = engine::Time::deltaTime();
    // Input sets the velocity at once, scaled by how far the stick is pushed: half deflection
    // gives half of MaxSpeed. Without input the velocity falls by Deceleration per second until it
    // is zero.
    if (!IsZero(_input))
        _currentVelocity = _input * MaxSpeed();
    else
        _currentVelocity = MoveTowards(_currentVelocity, engine::Vector3(0.0f), Deceleration * dt);
    if (engine::CharacterController* controller = _characterController.Get(); controller && controller->enabled())
        controller->SimpleMove(_currentVelocity);
    if (_movementAnimator) _movementAnimator->UpdateSpeed();
    // Input counts only for the frame after it arrived.
    _input = engine::Vector3(0.0f);
    // Judged by velocity, not input, so the player still counts as moving while he slows down and
    // StoppedMoving comes when he stands still.
    SetMoving(!IsZero(_currentVelocity));
    // Kept after a stop, so UpdateRotation can finish the turn.
    if (_isMoving) _targetDirection = _currentVelocity;
}

void PlayerMovementController::UpdateRotation() {
    if (_targetDirection == engine::Vector3(0.0f)) return;
    const engine::Vector3 direction = engine::math::Normalized(_targetDirection);
    // Checked again because a very short vector may normalize to zero, and the look rotation needs
    // a unit direction.
    if (direction == engine::Vector3(0.0f)) return;
    const Player* player = _player.Get();
    engine::Transform* visual = player != nullptr ? player->Visual() : nullptr;
    if (visual == nullptr) return;
    const engine::Quaternion look = glm::quatLookAtLH(direction, engine::Vector3(0.0f, 1.0f, 0.0f));
    // The share of the remaining turn made this frame. Capped at 1, so a long frame ends on the
    // target direction instead of turning past it.
    const float t = std::min(engine::Time::deltaTime() * RotationSpeed, 1.0f);
    visual->SetRotation(glm::normalize(glm::slerp(visual->rotation(), look, t)));
}

void PlayerMovementController::SetMoving(bool moving) {
    if (moving == _isMoving) return;
    // Changed before the events are raised, so listeners already find the new state, and a
    // repeated call with the same value raises nothing.
    _isMoving = moving;
    if (moving)
        StartedMoving.Raise();
    else
        StoppedMoving.Raise();
}

void PlayerMovementController::Teleport(engine::Vector3 position) {
    transform().SetPosition(position);
    // Hands the new position to physics right away, so queries made later in the same frame do not
    // use the old one.
    engine::Physics::SyncTransforms();
}

void PlayerMovementController::OnRespawned() {
    // A respawn while still marked as moving raises StoppedMoving, so listeners that wait for a
    // stop are told.
    if (_isMoving) SetMoving(false);
}

void PlayerMovementController::OnEnable() {
    PlayerInput::OnInputChanged.Add(this, &PlayerMovementController::OnInputChanged);
    Player::Respawned.Add(this, &PlayerMovementController::OnRespawned);
}

void PlayerMovementController::OnDisable() {
    PlayerInput::OnInputChanged.Remove(this, &PlayerMovementController::OnInputChanged);
    Player::Respawned.Remove(this, &PlayerMovementController::OnRespawned);
}

void PlayerMovementController::OnDestroy() {
    // Disposed before it is released; the null check covers a controller destroyed without an
    // Init.
    if (_movementAnimator) _movementAnimator->Dispose();
    _movementAnimator.reset();
}

void PlayerMovementController::Reflect(engine::TypeBuilder<PlayerMovementController>& t) {
    t.Field("_animationPlayer", &PlayerMovementController::_animationPlayer)
        .Field("_characterController", &PlayerMovementController::_characterController)
        .Field("_movementAnimationData", &PlayerMovementController::_movementAnimationData)
        .Field("_woundedAnimationData", &PlayerMovementController::_woundedAnimationData);
}

namespace {
const engine::TypeRegistrar<PlayerMovementController> registrar("PlayerMovementController");
}

}  // namespace vexa
