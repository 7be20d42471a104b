/*
 * Hurts targets in a cone by narrowing a sphere query: the overlap limits the distance and a dot
 * product limits the angle. `Init` stores the hit and layers and commits in the same call, so the
 * damage is dealt before `Init` returns. The duration kept by `Spell` then decides merely how long
 * the object stays out of its pool.
 */
#include "game/actors/spells/ConeAreaSpell.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void ConeAreaSpell::Init(const IAttackInfoProvider& attack, engine::LayerMask layers) {
    // The base call stores the hit that `CommitSpell` reads; committing before it would find no
    // hit, or the one from an earlier cast.
    Spell::Init(attack, layers);
    _targetLayer = layers;
    CommitSpell();
}

void ConeAreaSpell::CommitSpell() {
    const AttackInfo* attack = Attack();
    if (attack == nullptr) return;
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 forward = transform().forward();
    // The threshold is in degrees from the forward axis to the edge, so the full cone is twice as
    // wide. At 60 the cosine is 0.5: a target 45 degrees off gives about 0.71 and is hit, one 90
    // degrees off gives 0 and is skipped.
    const float cosThreshold = std::cos(glm::radians(_angleThreshold));
    // The result counts colliders, not targets, so a target with three colliders in range takes up
    // three places of the buffer.
    const int count = engine::Physics::OverlapSphereNonAlloc(origin, _radius, std::span<engine::Collider*>(_hits),
                                                             static_cast<int>(_targetLayer.value));
    // A target reached through several colliders is hit once.
    std::vector<engine::Ref<Target>> hit;
    for (int i = 0; i < count; ++i) {
        engine::Collider* col = _hits[static_cast<std::size_t>(i)];
        Target* target = col != nullptr ? col->sceneObject().GetComponent<Target>() : nullptr;
        if (target == nullptr || !target->IsViableTarget()) continue;
        if (std::find(hit.begin(), hit.end(), engine::Ref<Target>(target)) != hit.end()) continue;
        // The angle is taken to the target's own position, not to the collider that was touched,
        // so a target whose edge reaches into the cone is skipped if its position lies outside.
        const engine::Vector3 direction = engine::math::Normalized(target->transform().position() - origin);
        // A larger cosine means a smaller angle, hence the skip at or below the threshold; a
        // target exactly on the edge is out.
        if (glm::dot(direction, forward) <= cosThreshold) continue;
        hit.emplace_back(target);
        target->TakeDamage(*attack);
        if (_applyPoisonDamage)
            target->TakeDamageOverTime(_poisonDuration, _poisonDamageInterval, *attack, _damageThreshold,
                                       _poisonMultiplier);
    }
    // These are raw pointers, so they are dropped here rather than kept in a pooled spell after
    // their colliders may be gone.
    _hits.fill(nullptr);
}

void ConeAreaSpell::Reflect(engine::TypeBuilder<ConeAreaSpell>& t) {
    t.Base<Spell>()
        .Field("_radius", &ConeAreaSpell::_radius)
        .Field("_angleThreshold", &ConeAreaSpell::_angleThreshold)
        .Field("_applyPoisonDamage", &ConeAreaSpell::_applyPoisonDamage)
        .Field("_poisonDuration", &ConeAreaSpell::_poisonDuration)
        .Field("_poisonDamageInterval", &ConeAreaSpell::_poisonDamageInterval)
        .Field("_poisonMultiplier", &ConeAreaSpell::_poisonMultiplier)
        .Field("_damageThreshold", &ConeAreaSpell::_damageThreshold);
}

namespace {
const engine::TypeRegistrar<ConeAreaSpell> registrar("ConeAreaSpell");
}

}  // namespace vexa
