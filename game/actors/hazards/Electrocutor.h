// `Electrocutor`: an electric post: while a viable electrocutable target is in range it charges, then zaps the best
// target a set number of times over one discharge, and charges again.
#pragma once

#include <array>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace engine {
class Collider;
}

namespace vexa {

class ElectrocutableTarget;

class Electrocutor : public engine::Component, public IAttackInfoProvider {
public:
    static constexpr int HitBufferSize = 20;

    int Damage() const override { return _damage; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return &transform(); }

    bool IsViableTargetable(const ElectrocutableTarget* targetable) const;
    bool IsTargetableInRange(const ElectrocutableTarget* targetable) const;
    bool HasViableTarget() const;
    void ResetCharge();
    // Adds one physics step to the charge and answers whether it is still charging.
    bool IsCharging();

    ElectrocutableTarget* BestTarget() const { return _bestTarget.Get(); }
    float ChargeTimer() const { return _chargeTimer; }
    float ElectrocuteTimer() const { return _electrocuteTimer; }
    int TimesDamaged() const { return _timesDamaged; }

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<Electrocutor>& t);

private:
    void FindCandidates();
    void ChooseBestTarget();
    void StopEffects();
    void Discharge();

    engine::Ref<engine::ParticleSystem> _electrocuteFx;
    engine::Ref<engine::ParticleSystem> _chargeFx;
    int _damage = 0;
    float _range = 0.0f;
    int _damageTimesPerDuration = 3;
    float _electrocuteDuration = 1.0f;
    float _chargeDuration = 1.0f;
    int _layerMask = 0;
    int _timesDamaged = 0;
    float _chargeTimer = 0.0f;
    float _electrocuteTimer = 0.0f;
    engine::Ref<ElectrocutableTarget> _bestTarget;
    std::vector<engine::Ref<ElectrocutableTarget>> _targetables;
    std::array<engine::Collider*, HitBufferSize> _hitColliders{};
    int _hitCount = 0;
    float _rangeSqr = 0.0f;
};

}  // namespace vexa
