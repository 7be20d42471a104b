/*
 * Lends spells from a pool and takes them back after a timed life. `Create` fetches an instance
 * and attaches a return handler, `Init` stores the hit and restarts the timer, and `OnUpdate`
 * counts until it raises `FinishedCallback`, which runs that handler. `Create` does not call
 * `Init`, so its caller has to; until then a reused instance still holds the hit of its previous
 * cast.
 */
#include "game/actors/spells/Spell.h"

#include <cmath>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/utils/Turning.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/TemplatesDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr int kInitialPoolSize = 1;
constexpr int kPoolGrowth = 1;
}  // namespace

Spell* Spell::Create(Type type, engine::Vector3 position, engine::Vector3 forward) {
    const GameResources* resources = The::TryResources();
    const TemplatesDatabase* templates = resources != nullptr ? resources->TemplatesDatabase() : nullptr;
    const engine::Template* original = templates != nullptr ? templates->GetSpell(type) : nullptr;
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    // The template's own component doubles as the pool key: the same pointer goes to `Spawn` here
    // and to `Return` later.
    Spell* templateSpell = root != nullptr ? root->GetComponent<Spell>() : nullptr;
    PoolSystem* pools = The::TryPoolSystem();
    if (templateSpell == nullptr || pools == nullptr) {
        engine::Log::Error("Spell::Create: no spell template of kind " + std::to_string(static_cast<int>(type)) +
                           (original != nullptr ? " carries a Spell." : " in the templates database."));
        return nullptr;
    }
    Spell* spell = pools->Spawn(templateSpell, kInitialPoolSize, kPoolGrowth);
    if (spell == nullptr) return nullptr;
    spell->transform().SetPosition(position);
    Turning::FaceFlat(spell->transform(), forward);
    // The pool or the template may be gone when the time is up, so the handler holds references
    // and tests them. The spell itself can be captured raw, as the handler lives in that spell's
    // own event.
    const engine::Ref<PoolSystem> poolRef(pools);
    const engine::Ref<Spell> templateRef(templateSpell);
    // The spell is also the key under which the handler is added, which lets it remove itself. If
    // it stayed, the next cast would carry two handlers and the spell would be returned twice.
    spell->FinishedCallback.Add(spell, [spell, poolRef, templateRef] {
        // Once: the next cast attaches its own.
        spell->FinishedCallback.Remove(spell);
        if (PoolSystem* p = poolRef.Get(); p != nullptr && templateRef.Get() != nullptr)
            p->Return(templateRef.Get(), spell);
    });
    return spell;
}

void Spell::Init(const IAttackInfoProvider& attack, engine::LayerMask layers) {
    // Replaces the hit of an earlier cast. The three values are read out now, so the provider
    // passed in need not outlive this call.
    attackInfoProvider.emplace(attack.Damage(), attack.Transform(), attack.DamageMultiplier());
    layersToTarget = layers;
    _durationTimer = 0.0f;
}

engine::Transform* Spell::Caster() const {
    return attackInfoProvider ? attackInfoProvider->Transform() : nullptr;
}

void Spell::OnUpdate() {
    // The test comes before the addition, so the end falls on the update after the duration is
    // reached. With a duration of 1 and frames of 0.4 the timer reads 0.4, 0.8 and 1.2, and the
    // fourth update raises the event.
    if (_durationTimer < _duration) {
        _durationTimer += engine::Time::deltaTime();
        return;
    }
    // Reset before the event, because its handler gives the spell back to the pool; nothing here
    // touches the spell afterwards.
    _durationTimer = 0.0f;
    FinishedCallback.Raise();
}

void Spell::Reflect(engine::TypeBuilder<Spell>& t) {
    t.Field("_duration", &Spell::_duration);
}

namespace {
const engine::TypeRegistrar<Spell> registrar("Spell");
}

}  // namespace vexa
