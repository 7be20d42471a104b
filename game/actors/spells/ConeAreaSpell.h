// `ConeAreaSpell`: a spell that, as it is cast, hurts the live targets of its layers within a radius and a cone in
// front of it (a staff sweep).
#pragma once

#include <array>

#include "game/actors/spells/Spell.h"

namespace engine {
class Collider;
}

namespace vexa {

class ConeAreaSpell : public Spell {
public:
    static constexpr int HitBufferSize = 50;

    // Commits at once.
    void Init(const IAttackInfoProvider& attackInfoProvider, engine::LayerMask layersToTarget) override;
    void CommitSpell() override;

    static void Reflect(engine::TypeBuilder<ConeAreaSpell>& t);

private:
    float _radius = 1.0f;
    float _angleThreshold = 1.0f;
    bool _applyPoisonDamage = false;
    float _poisonDuration = 1.0f;
    float _poisonDamageInterval = 1.0f;
    float _poisonMultiplier = 0.5f;
    int _damageThreshold = 1;
    engine::LayerMask _targetLayer;
    std::array<engine::Collider*, HitBufferSize> _hits{};
};

}  // namespace vexa
