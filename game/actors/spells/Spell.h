// `Spell`: a pooled effect a boss or special enemy casts at itself or at its target. It is given the caster's hit
// and the layers it hurts, does its kind's work and goes back to its pool after a fixed time.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/types/SpellType.h"

namespace vexa {

class Spell : public engine::Component {
public:
    using Type = SpellType;

    // Raised when the spell's time is up; the spell then goes back to its pool.
    engine::Event<> FinishedCallback;

    // The templates database's spell of the kind from the game's pool (grown one at a time), placed at `position`
    // facing `forward`. Null (with an error naming the kind) without a template.
    static Spell* Create(Type type, engine::Vector3 position, engine::Vector3 forward);

    // Keeps a copy of the hit, whose attacker is followed by reference, and restarts the spell's time.
    virtual void Init(const IAttackInfoProvider& attackInfoProvider, engine::LayerMask layersToTarget);
    virtual void CommitSpell() = 0;
    // The lifetime step.
    virtual void OnUpdate();

    // The caster's hit; null before `Init`.
    const AttackInfo* Attack() const { return attackInfoProvider ? &*attackInfoProvider : nullptr; }
    engine::LayerMask LayersToTarget() const { return layersToTarget; }
    float Duration() const { return _duration; }

    void Update() override { OnUpdate(); }

    static void Reflect(engine::TypeBuilder<Spell>& t);

protected:
    // The caster's transform; null once the caster is gone.
    engine::Transform* Caster() const;

    std::optional<AttackInfo> attackInfoProvider;
    engine::LayerMask layersToTarget;
    float _duration = 1.0f;
    float _durationTimer = 0.0f;
};

}  // namespace vexa
