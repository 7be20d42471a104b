// `AbstractPlayerAttackAction`: what the player's close-range actions share (melee, break, can't-break feedback,
// flamethrower). It finds targets in reach with an overlap sphere, orders them, turns toward the first and plays
// the current attack's clip on layer 2, dealing the hits at the clip's timed points, then cools down and moves to
// the next attack of its cycle. Damage and multiplier are read from the action at the moment of each hit.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace engine {
class Collider;
class SpineAnimator;
}  // namespace engine

namespace vexa {

class AttackData;
class ITargetable;
class Player;
class Target;

class AbstractPlayerAttackAction : public PlayerAction, public IAttackInfoProvider {
public:
    static constexpr int AttackLayer = 2;
    static constexpr int MaxHits = 30;
    static constexpr float AttackFade = 0.1f;
    static constexpr float LayerFadeOut = 0.2f;

    void Init(Player& player) override;
    bool IsAvailable() override;
    void Perform() override;
    void Cancel() override;
    bool CanBeInterruptedByHigherPriorityAction() const override { return false; }

    int Damage() const override { return GetBaseDamage(); }
    float DamageMultiplier() const override { return GetDamageMultiplier(); }
    // The player's: where targets see the hit come from.
    engine::Transform* Transform() const override;

    vexa::Player* Player() const { return _player.Get(); }
    bool IsAttacking() const { return _attacking; }
    void SetAttacking(bool attacking) { _attacking = attacking; }
    void ResetAttackTime() { _nextAttackAvailableTime = 0.0f; }
    float NextAttackAvailableTime() const { return _nextAttackAvailableTime; }
    int AttackIndex() const { return _attackIndex; }
    const AttackData* CurrentAttack() const { return _currentAttack.Get(); }
    // The targets of the running (or next) attack in order; each target once, however many of its colliders reach.
    std::vector<vexa::Target*> Targets() const;
    const std::vector<engine::Ref<AttackData>>& Attacks() const { return _attacks; }
    void SetAttacks(std::vector<engine::Ref<AttackData>> attacks);

    static void Reflect(engine::TypeBuilder<AbstractPlayerAttackAction>& t);

protected:
    // Whether the targetable is one of the kinds this action hits.
    virtual bool IsTargetCorrectType(const ITargetable& targetable) const = 0;
    virtual float AttackArcHalfSize() const = 0;
    virtual int Layers() const = 0;
    // Alive and active.
    virtual bool IsTargetViable(const ITargetable& targetable) const;
    virtual int GetBaseDamage() const = 0;
    virtual float GetDamageMultiplier() const;
    virtual void StartAttack();
    // Priority descending, then health ascending (stable).
    virtual void OrderTargets();
    // The finalize point of the clip: the last hits, then the cool-down.
    virtual void OnAttackAnimationCompleted();
    // One hit on one target, with a pulse and the hit sound.
    virtual void FinalizeAttack(vexa::Target& target, const IAttackInfoProvider& attackInfo);
    virtual void ResetAttack();
    virtual void PlayAttackAnimation();

    void UpdateAttackData();
    // The attack's reach plus the player's radius.
    float GetAttackRange() const;
    bool CanAttackTarget(const vexa::Target* target) const;
    bool IsTargetInRange(const vexa::Target* target) const;
    bool IsTargetInArc(const vexa::Target& target) const;
    vexa::Target* GetTargetToLookAt() const;
    void LookAtTarget(const vexa::Target* target);
    // Every listed target that is viable, in range and in arc is hit.
    void DamageTargets();
    float GetDistanceToTargetSqr(const vexa::Target& target) const;
    // Degrees between the visual's flat forward and the flat direction to the centre of the target's collider.
    float GetAngleToPlayer(const vexa::Target& target) const;
    bool IsViable(const vexa::Target* target) const;

    // The listed targets, the order the subclasses refine.
    std::vector<engine::Ref<vexa::Target>> _targets;
    engine::Ref<engine::SpineAnimator> _spineAnimator;
    std::vector<engine::Ref<AttackData>> _attacks;

private:
    void CollectLayerHits();
    void CollectTargets();

    engine::Ref<AttackData> _currentAttack;
    engine::Ref<vexa::Player> _player;
    std::array<engine::Collider*, MaxHits> _hits{};
    int _hitsCount = 0;
    float _nextAttackAvailableTime = 0.0f;
    bool _attacking = false;
    int _attackIndex = 0;
};

}  // namespace vexa
