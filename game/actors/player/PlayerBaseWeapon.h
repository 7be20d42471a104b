// `PlayerBaseWeapon`: a gun on the player's body. It unfolds when a target comes near and folds again, follows the
// player's running with its idle blend, and plays a shot clip whose commit point launches the shot (each kind of gun
// says from where, with what effects and damage).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationPlayer;
class AnimationState;
class LinearMixerState;
}  // namespace engine

namespace vexa {

class Animation;
class ITargetable;
class MovementAnimationData;
class PlayerMovementController;
class PlayerShootAction;
class RangedAttackData;

class PlayerBaseWeapon : public engine::Component {
public:
    static constexpr float ClipFade = 0.1f;
    static constexpr float LayerFadeOut = 0.25f;
    static constexpr int IdleLayer = 0;
    static constexpr int OneShotLayer = 1;

    // Keeps the action and its reset for after each shot.
    void InitializeWeapon(PlayerShootAction& shootAction);
    void OpenWeapon();
    void CloseWeapon();
    // Starts the shot clip of the attack at `attackIndex` (modulo the cycle) at the target.
    void ShootWeapon(ITargetable* target, int attackIndex);
    // Stops a running shot before its commit; unfolding and folding always finish.
    void CancelAttack();
    // Shows the gun folded, or hides it.
    void ToggleWeapon(bool on);
    // Launches one projectile at the current target, when it still lives and has a collider.
    void Shoot(const RangedAttackData& attack, engine::Vector3 startPosition, int damage);

    int AttackIndex() const { return _attackIndex; }
    bool IsWeaponReady() const { return _isWeaponReady; }
    void SetWeaponState(bool ready) { _isWeaponReady = ready; }
    bool IsOpen() const { return _isOpening; }
    // Null with an empty cycle.
    RangedAttackData* CurrentAttack() const;
    ITargetable* CurrentTarget() const;
    int GetWeaponAttackInterval() const { return _weaponInterval; }
    Animation* GetOpenAnimation() const { return _openAnimation.Get(); }
    Animation* GetCloseAnimation() const { return _closeAnimation.Get(); }
    MovementAnimationData* GetOpenIdleAnimation() const { return _openIdleAnimation.Get(); }
    MovementAnimationData* GetCloseIdleAnimation() const { return _closeIdleAnimation.Get(); }
    PlayerShootAction* ShootAction() const { return _playerShootAction.Get(); }

    // Editor checks of authored numbers.
    static bool ValidateNotLessThenZero(float value) { return value >= 0.0f; }
    static bool IsGreaterThenOne(int value) { return value > 0; }

    void Update() override;

    static void Reflect(engine::TypeBuilder<PlayerBaseWeapon>& t);

protected:
    // The moment the shot leaves the gun.
    virtual void CommitWeaponAttack() = 0;

private:
    void Fold(bool open);
    void HandlePreviousAnimations(const Animation* clip, const MovementAnimationData* idle);
    engine::AnimationState* PlayOneShot(const Animation* clip);
    void EndOneShot();
    void Commit();

    std::vector<engine::Ref<RangedAttackData>> _attacks;
    int _weaponInterval = 1;
    engine::Ref<PlayerMovementController> _targetMovementController;
    engine::Ref<engine::AnimationPlayer> _animation;
    engine::Ref<Animation> _openAnimation;
    engine::Ref<Animation> _closeAnimation;
    engine::Ref<MovementAnimationData> _openIdleAnimation;
    engine::Ref<MovementAnimationData> _closeIdleAnimation;
    // The component behind the target: the interface itself cannot tell when it is gone.
    engine::Ref<engine::Component> _currentTarget;
    int _attackIndex = 0;
    engine::Ref<PlayerShootAction> _playerShootAction;
    std::function<void()> _resetAttack;
    // Owned by the animation player, which outlives neither the gun nor its object; forgotten whenever it stops.
    engine::LinearMixerState* _baseAnimationState = nullptr;
    engine::AnimationState* _oneShotAnimationState = nullptr;
    bool _isWeaponReady = false;
    bool _isOpening = false;
    float _currentParameter = 0.0f;
};

}  // namespace vexa
