/*
 * Finds one target per availability check and leads the guns through a cycle of shot, delay and
 * count. `IsAvailable` gathers colliders and has `CollectTargets` cut them down to the best one,
 * so it must run before `Perform`, which turns the player and starts a shot. `Fire` raises
 * `_isAttacking`, which holds the target and bars further shots until the gun calls `ResetAttack`
 * or the flag is cleared by a cancel, a weapon change or `ResetAttackState`.
 */
#include "game/actors/player/PlayerShootAction.h"

#include <algorithm>
#include <span>

#include "engine/anim/SpineAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/GameTime.h"
#include "framework/utils/Extensions.h"
#include "game/actors/attacks/RangedAttackData.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerBaseWeapon.h"
#include "game/actors/player/PlayerRangeIndicator.h"
#include "game/actors/player/PlayerWeaponsInitializer.h"
#include "game/actors/targets/ShootableTarget.h"
#include "game/actors/targets/Target.h"

namespace vexa {
namespace {

// Both the sight ray and the look direction aim here, so the player faces the very point that was
// tested. The transform's position stands in when there is no collider.
engine::Vector3 BoundsCentre(const ShootableTarget& shootable) {
    const engine::Collider* collider = shootable.GetComponent<engine::Collider>();
    return collider != nullptr ? collider->bounds().center : shootable.transform().position();
}

// Accepts null, since a collider found by the overlap need not carry a `ShootableTarget`.
bool IsViable(const ShootableTarget* shootable) {
    const Target* target = shootable != nullptr ? shootable->Target() : nullptr;
    return target != nullptr && target->IsViableTarget();
}

}  // namespace

void PlayerShootAction::Init(vexa::Player& player) {
    _player = engine::Ref<vexa::Player>(&player);
    if (PlayerBaseWeapon* primary = _primaryWeapon.Get()) primary->InitializeWeapon(*this);
    if (PlayerBaseWeapon* secondary = _secondaryWeapon.Get()) secondary->InitializeWeapon(*this);
    // Has to be set before `InitRangeTriggers`, because the indicator reads `GetAttackRange`,
    // which asks the current gun.
    _currentWeapon = _primaryWeapon;
    _nextAttackAvailableTime = 0.0f;
    const PlayerBaseWeapon* primary = _primaryWeapon.Get();
    // With an interval of 3, three primary shots take the count to 0 and the fourth shot is the
    // secondary's, which sets it back to 3.
    _shotsTillSecondaryWeapon = primary != nullptr ? primary->GetWeaponAttackInterval() : 0;
    InitRangeTriggers();
}

void PlayerShootAction::InitRangeTriggers() {
    if (PlayerRangeIndicator* indicator = _playerRangeIndicator.Get()) indicator->Init(*this);
    if (PlayerWeaponsInitializer* initializer = _playerWeaponsInitializer.Get()) initializer->Init(*this);
}

void PlayerShootAction::SetPrimaryWeapon(PlayerBaseWeapon* weapon) {
    // A replaced gun hands its turn to the new one, so the range and delay are read from a gun on the back.
    if (_currentWeapon.Get() == nullptr || _currentWeapon.Get() == _primaryWeapon.Get()) _currentWeapon = weapon;
    _primaryWeapon = weapon;
    ResetShot();
    if (weapon != nullptr) weapon->InitializeWeapon(*this);
    // The first gun arrives with a gear power level-up after the spheres were sized for none: size them anew.
    if (_player.Get() != nullptr) InitRangeTriggers();
}

void PlayerShootAction::SetSecondaryWeapon(PlayerBaseWeapon* weapon) {
    // Compares with the old secondary, so it must come before the assignment below. If that gun
    // had the turn, the turn goes back to the primary.
    if (_currentWeapon.Get() == nullptr || _currentWeapon.Get() == _secondaryWeapon.Get())
        _currentWeapon = _primaryWeapon;
    _secondaryWeapon = weapon;
    ResetShot();
    if (weapon != nullptr) weapon->InitializeWeapon(*this);
}

void PlayerShootAction::ResetShot() {
    _attackIndex = 0;
    // Drops any delay still running, so a swapped or cancelled gun need not wait it out.
    _nextAttackAvailableTime = 0.0f;
    _isAttacking = false;
}

float PlayerShootAction::GetAttackRange() const {
    const PlayerBaseWeapon* weapon = _currentWeapon.Get();
    if (weapon == nullptr) weapon = _primaryWeapon.Get();
    const RangedAttackData* attack = weapon != nullptr ? weapon->CurrentAttack() : nullptr;
    const vexa::Player* player = _player.Get();
    // The player's authored collider, else its character controller.
    const engine::Collider* collider = player != nullptr ? player->Collider() : nullptr;
    if (collider == nullptr && player != nullptr) collider = player->GetComponent<engine::Collider>();
    // A negative radius counts as 0 and cannot shorten the reach. An attack range of 10 with a
    // radius of 0.5 gives 10.5; without attack data the radius alone remains.
    const float radius = collider != nullptr ? std::max(Extensions::GetRadius(collider), 0.0f) : 0.0f;
    return (attack != nullptr ? attack->AttackRange() : 0.0f) + radius;
}

bool PlayerShootAction::IsPrimaryWeaponLevelReached() {
    return Player::GearPower() >= 1;
}

bool PlayerShootAction::IsSecondaryLevelReached() {
    return Player::GearPower() >= 2;
}

ShootableTarget* PlayerShootAction::ChosenTarget() const {
    return _targets.empty() ? nullptr : _targets.front().Get();
}

bool PlayerShootAction::IsAvailable() {
    if (!IsPrimaryWeaponLevelReached()) return false;
    const float range = GetAttackRange();
    // The buffer is reused by every check and bounds it: at most `HitBufferSize` colliders are
    // considered, and only the first `_hitsCount` entries belong to this check.
    _hitsCount = engine::Physics::OverlapSphereNonAlloc(transform().position(), range,
                                                        std::span<engine::Collider*>(_hits), _targetLayers);
    if (_hitsCount == 0) return false;
    // The shot in progress keeps the target it started at.
    if (!_isAttacking) CollectTargets();
    return ChosenTarget() != nullptr;
}

void PlayerShootAction::CollectTargets() {
    _targets.clear();
    const engine::Vector3 from = transform().position();
    const float range = GetAttackRange();
    for (int i = 0; i < _hitsCount; ++i) {
        const engine::Collider* collider = _hits[static_cast<std::size_t>(i)];
        if (collider == nullptr) continue;
        ShootableTarget* shootable = collider->sceneObject().GetComponent<ShootableTarget>();
        if (!IsViable(shootable)) continue;
        // The overlap judged the collider, while this asks the target for its own distance. Both
        // sides are squared, so a range of 10.5 is compared as 110.25.
        if (shootable->Target()->GetSqrDistance(from) > range * range) continue;
        // Comes last, so that rays are cast only for viable targets within reach.
        if (IsBlocked(*shootable, from, BoundsCentre(*shootable))) continue;
        _targets.emplace_back(shootable);
    }
    // The comparator below follows both references without a check, so empty ones must be gone
    // before the sort.
    std::erase_if(_targets, [](const engine::Ref<ShootableTarget>& t) { return t.Get() == nullptr; });
    // Priority outranks distance: a target of priority 2 at 9 units beats one of priority 1 at 3.
    // Full ties keep the order of the overlap.
    std::stable_sort(_targets.begin(), _targets.end(),
                     [from](const engine::Ref<ShootableTarget>& a, const engine::Ref<ShootableTarget>& b) {
                         const Target* x = a.Get()->Target();
                         const Target* y = b.Get()->Target();
                         if (x->TargetPriority() != y->TargetPriority())
                             return x->TargetPriority() > y->TargetPriority();
                         return x->GetSqrDistance(from) < y->GetSqrDistance(from);
                     });
    if (_targets.size() > 1) _targets.resize(1);
}

bool PlayerShootAction::IsBlocked(const ShootableTarget& shootable, engine::Vector3 from,
                                  engine::Vector3 centre) const {
    const engine::Vector3 offset = centre - from;
    const float distance = glm::length(offset);
    // At zero distance there is no direction to divide out, and the target counts as visible.
    if (distance <= 0.0f) return false;
    engine::RaycastHit hit;
    // The target layers are in the mask so that the ray can meet the target itself. Its collider
    // must be the first thing hit: a wall or another target in front blocks it, and so does a ray
    // that meets nothing.
    if (!engine::Physics::Raycast(from, offset / distance, hit, distance, _targetLayers | SightBlockingLayers))
        return true;
    return hit.collider != shootable.GetComponent<engine::Collider>();
}

void PlayerShootAction::Perform() {
    ShootableTarget* shootable = ChosenTarget();
    if (shootable == nullptr) return;
    // Stands before the attacking check, so the player keeps turning with a moving target while a
    // shot is running.
    if (vexa::Player* player = _player.Get())
        player->SetLookDirection(BoundsCentre(*shootable) - transform().position());
    if (engine::SpineAnimator* spine = _spineAnimator.Get()) spine->ReturnSpeed = 0.1f;
    if (_isAttacking) return;
    const PlayerBaseWeapon* primary = _primaryWeapon.Get();
    const PlayerBaseWeapon* secondary = _secondaryWeapon.Get();
    // A weapon set without a secondary gun shoots as at gear power 1 rather than waiting for a gun it lacks.
    if (!IsSecondaryLevelReached() || secondary == nullptr) {
        if (primary != nullptr && primary->IsWeaponReady()) PrimaryAttack(shootable);
        return;
    }
    // From here both guns must be ready, even when only the primary is going to fire.
    if (primary == nullptr || !primary->IsWeaponReady() || !secondary->IsWeaponReady()) return;
    // A target that refuses secondary guns goes on taking primary shots while the count drops
    // below 0, so the next target that allows them gets the secondary at once.
    if (shootable->CanBeShootBySecondaryWeapons() && _shotsTillSecondaryWeapon <= 0) {
        SecondaryAttack(shootable);
    } else {
        PrimaryAttack(shootable);
    }
}

void PlayerShootAction::PrimaryAttack(ITargetable* target) {
    if (GameTime::TimePassed() < _nextAttackAvailableTime) return;
    Fire(_primaryWeapon.Get(), target);
}

void PlayerShootAction::SecondaryAttack(ITargetable* target) {
    if (GameTime::TimePassed() < _nextAttackAvailableTime) return;
    const PlayerBaseWeapon* primary = _primaryWeapon.Get();
    // Refilled only after the delay check, so an attempt that comes too early does not cost the
    // secondary its turn.
    _shotsTillSecondaryWeapon = primary != nullptr ? primary->GetWeaponAttackInterval() : 0;
    Fire(_secondaryWeapon.Get(), target);
}

void PlayerShootAction::Fire(PlayerBaseWeapon* weapon, ITargetable* target) {
    if (weapon == nullptr) return;
    // Gun and flag are set before the call, because a gun that reports back from within
    // `ShootWeapon` reaches `ResetAttack`, which reads the one and clears the other.
    _currentWeapon = weapon;
    _isAttacking = true;
    weapon->ShootWeapon(target, _attackIndex);
}

void PlayerShootAction::ResetAttack() {
    const PlayerBaseWeapon* weapon = _currentWeapon.Get();
    // A secondary shot does not count, as `SecondaryAttack` has just refilled the counter; a
    // missing gun counts as a primary.
    if (weapon == nullptr || weapon != _secondaryWeapon.Get()) --_shotsTillSecondaryWeapon;
    const RangedAttackData* attack = weapon != nullptr ? weapon->CurrentAttack() : nullptr;
    const float delay = attack != nullptr ? std::max(attack->Delay(), 0.0f) : 0.0f;
    // The delay runs from the moment the shot has left, not from its start, and a negative one is
    // taken as 0.
    _nextAttackAvailableTime = GameTime::TimePassed() + delay;
    _isAttacking = false;
    ++_attackIndex;
}

void PlayerShootAction::Cancel() {
    // The gun stops first, so that `ResetShot` has the last word over anything it changes here
    // while cancelling.
    if (PlayerBaseWeapon* weapon = _currentWeapon.Get()) weapon->CancelAttack();
    ResetShot();
}

void PlayerShootAction::Reflect(engine::TypeBuilder<PlayerShootAction>& t) {
    // Only the wired references and the layer mask are listed; the shot count and the delay are
    // run state that `Init` sets.
    t.Base<PlayerAction>()
        .Field("_playerWeaponsInitializer", &PlayerShootAction::_playerWeaponsInitializer)
        .Field("_playerRangeIndicator", &PlayerShootAction::_playerRangeIndicator)
        .Field("_spineAnimator", &PlayerShootAction::_spineAnimator)
        .Field("_targetLayers", &PlayerShootAction::_targetLayers)
        .Field("_primaryWeapon", &PlayerShootAction::_primaryWeapon)
        .Field("_secondaryWeapon", &PlayerShootAction::_secondaryWeapon);
}

namespace {
const engine::TypeRegistrar<PlayerShootAction> registrar("PlayerShootAction");
}

}  // namespace vexa
