// `DestructibleTarget`: the target of world objects that break apart (breakables, enemy buildings). A hit squashes
// the visual and plays a sound; the killing hit demolishes the object into fragments pushed by an explosion, frees
// the navigation graph where it stood and hides it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/targets/Target.h"

namespace engine {
class FractureBody;
class Transform;
}  // namespace engine

namespace vexa {

class SoundEffect;

class DestructibleTarget : public Target {
public:
    static constexpr float kSquashDuration = 0.2f;
    static constexpr float kSquashOvershoot = 2.4f;
    static constexpr float kGraphUpdateDelay = 0.1f;

    engine::Color DamageColor() const override;
    // Refused hits (see CanBeDamaged) only give their feedback; a refused hit of damage 0 is reported through
    // OnZeroDamage.
    void TakeDamage(const IAttackInfoProvider& attack) override;
    // Also the fragment bodies below and the child "Visual".
    void CollectComponents() override;

    // Health set; an object already destroyed or dead is deactivated at once.
    virtual void Init();
    // Whether hits may take health.
    virtual bool CanBeDamaged() const { return IsAlive(); }
    // Hit reactions see a hit of damage 0 from the object itself; no health changes and no last attacker is kept.
    virtual void OnZeroDamage();
    virtual bool IsDestroyed() const { return !IsAlive(); }

    void Awake() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<DestructibleTarget>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

    engine::Ref<engine::Transform> _animatableObject;
    std::vector<engine::Ref<engine::FractureBody>> _destructibles;
    float _explosionForce = 0.35f;
    float _explosionRadius = 12.0f;
    float _upliftModifier = 0.2f;
    engine::Ref<SoundEffect> _hitSfx;
    engine::Ref<SoundEffect> _destroySfx;

private:
    void PlayHitFeedback();
    void Demolish(const IAttackInfoProvider& attack);
    void UpdateNavigationGraph();
};

}  // namespace vexa
