// `PlayerShootAction`: while the player stands still with guns on his back, picks the best shootable target in range
// and fires at it, the secondary gun after every `weaponInterval` primary shots when the target allows it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/player/PlayerActionPriorities.h"

namespace engine {
class Collider;
class SpineAnimator;
}  // namespace engine

namespace vexa {

class ITargetable;
class Player;
class PlayerBaseWeapon;
class PlayerRangeIndicator;
class PlayerWeaponsInitializer;
class ShootableTarget;

class PlayerShootAction : public PlayerAction {
public:
    static constexpr int HitBufferSize = 50;
    // Walls and breakables block the guns' line of sight as well as the targets themselves.
    static constexpr int SightBlockingLayers = (1 << 10) | (1 << 13);

    int Priority() const override { return PlayerActionPriorities::Shoot; }
    void Init(Player& player) override;
    // Never before the first gun; else a viable shootable in range and in sight.
    bool IsAvailable() override;
    void Perform() override;
    // Stops the running shot; the count of primary shots till the secondary stays.
    void Cancel() override;
    bool CanBeInterruptedByHigherPriorityAction() const override { return true; }
    // Nothing before the attack delay has passed.
    virtual void PrimaryAttack(ITargetable* target);
    virtual void SecondaryAttack(ITargetable* target);

    // Installs the gun and hands it this action; the next shot starts afresh.
    virtual void SetPrimaryWeapon(PlayerBaseWeapon* weapon);
    virtual void SetSecondaryWeapon(PlayerBaseWeapon* weapon);
    PlayerBaseWeapon* PrimaryWeapon() const { return _primaryWeapon.Get(); }
    PlayerBaseWeapon* SecondaryWeapon() const { return _secondaryWeapon.Get(); }
    PlayerBaseWeapon* CurrentWeapon() const { return _currentWeapon.Get(); }

    // The current gun's reach measured from the player's body: its attack range plus the player's radius.
    float GetAttackRange() const;
    int GetTargetLayers() const { return _targetLayers; }
    // The gear power level (not its index): level 1 carries the primary, level 2 both.
    static bool IsPrimaryWeaponLevelReached();
    static bool IsSecondaryLevelReached();

    // Called by the gun once its shot has left: counting, cool-down, next attack.
    virtual void ResetAttack();
    // Clears the attacking flag (a gun that unfolds or folds drops the shot in progress).
    void ResetAttackState() { _isAttacking = false; }
    bool IsAttacking() const { return _isAttacking; }
    int AttackIndex() const { return _attackIndex; }
    int ShotsTillSecondaryWeapon() const { return _shotsTillSecondaryWeapon; }
    // The target picked by the last availability check, or null.
    ShootableTarget* ChosenTarget() const;

    static void Reflect(engine::TypeBuilder<PlayerShootAction>& t);

protected:
    bool _isAttacking = false;

private:
    void InitRangeTriggers();
    bool IsBlocked(const ShootableTarget& shootable, engine::Vector3 from, engine::Vector3 centre) const;
    void CollectTargets();
    void Fire(PlayerBaseWeapon* weapon, ITargetable* target);
    void ResetShot();

    engine::Ref<PlayerWeaponsInitializer> _playerWeaponsInitializer;
    engine::Ref<PlayerRangeIndicator> _playerRangeIndicator;
    engine::Ref<engine::SpineAnimator> _spineAnimator;
    int _targetLayers = 1 << 8;
    engine::Ref<PlayerBaseWeapon> _primaryWeapon;
    engine::Ref<PlayerBaseWeapon> _secondaryWeapon;
    engine::Ref<Player> _player;
    int _attackIndex = 0;
    float _nextAttackAvailableTime = 0.0f;
    int _shotsTillSecondaryWeapon = 0;
    engine::Ref<PlayerBaseWeapon> _currentWeapon;
    std::vector<engine::Ref<ShootableTarget>> _targets;
    int _hitsCount = 0;
    std::array<engine::Collider*, HitBufferSize> _hits{};
};

}  // namespace vexa
