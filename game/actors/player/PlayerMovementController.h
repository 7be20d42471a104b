// `PlayerMovementController`: turns the joystick into a camera-relative velocity for the character controller,
// slows to rest when the finger lifts, turns the player's visual toward the movement and drives the movement blend.
#pragma once

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/animation/IMovementProvider.h"
#include "game/actors/animation/MovementAnimationData.h"

namespace engine {
class AnimationPlayer;
class CharacterController;
}  // namespace engine

namespace vexa {

class MovementAnimator;
class Player;
class UnitMovementDataProvider;

class PlayerMovementController : public engine::Component, public IMovementProvider {
public:
    static constexpr float SpeedValuesConverter = 15.0f;
    static constexpr float RotationSpeed = 12.0f;
    static constexpr float Deceleration = 30.0f;

    PlayerMovementController();
    ~PlayerMovementController() override;

    void Init(Player& player);
    void UpdateMovement();
    void UpdateRotation();
    void UpdateCharacterMovement() {
        UpdateMovement();
        UpdateRotation();
    }

    // The Speed stat in world units per second, times the multiplier.
    float MaxSpeed() const;
    float CurrentSpeed() const override { return glm::length(_currentVelocity); }
    float SpeedToAnimationSpeed() const override;
    void SetSpeedMultiplier(float multiplier) override { _speedMultiplier = multiplier; }
    void ResetSpeedMultiplier() override { _speedMultiplier = 1.0f; }

    bool IsMoving() const { return _isMoving; }
    engine::Vector3 TargetDirection() const { return _targetDirection; }
    void SetTargetDirection(engine::Vector3 direction) { _targetDirection = direction; }
    engine::Vector3 CurrentVelocity() const { return _currentVelocity; }
    const MovementAnimator* Animator() const { return _movementAnimator.get(); }
    // Moves the transform and the physics with it at once.
    void Teleport(engine::Vector3 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PlayerMovementController>& t);

private:
    void OnInputChanged(engine::Vector2 input);
    void OnRespawned();
    void SetMoving(bool moving);

    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<MovementAnimationData> _movementAnimationData;
    engine::Ref<MovementAnimationData> _woundedAnimationData;
    float _speedMultiplier = 1.0f;
    engine::Vector3 _input{0.0f};
    engine::Vector3 _currentVelocity{0.0f};
    engine::Vector3 _targetDirection{0.0f};
    std::unique_ptr<UnitMovementDataProvider> _dataProvider;
    std::unique_ptr<MovementAnimator> _movementAnimator;
    engine::Ref<Player> _player;
    bool _isMoving = false;
    engine::Ref<engine::Camera> _cam;
};

}  // namespace vexa
