/*
 * Casts the spell of the current attack. Starting an attack keeps its data as the spell type, and
 * each commit then picks the agent or the target as the source, creates the spell there, attaches
 * it if asked, initialises it and plays the attack's sound.
 */
#include "game/actors/attacks/SpellAttackHandler.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackSounds.h"
#include "game/actors/attacks/SpellAttackData.h"
#include "game/actors/spells/Spell.h"

namespace vexa {

void SpellAttackHandler::OnAttackStarted() {
    AttackModuleHandler::OnAttackStarted();
    // Null when the attack is not a spell attack, in which case `HandleAttack` returns at once.
    _spellAttackData = engine::Ref<SpellAttackData>(dynamic_cast<SpellAttackData*>(attackData.Get()));
}

bool SpellAttackHandler::CanStartAttack(const AttackData& data) const {
    return dynamic_cast<const SpellAttackData*>(&data) != nullptr;
}

void SpellAttackHandler::HandleAttack() {
    const SpellAttackData* data = _spellAttackData.Get();
    AIAgent* a = agent.Get();
    if (data == nullptr || a == nullptr) return;
    Target* t = target.Get();
    engine::Component* source = a;
    if (data->Position() == SpellAttackData::CastPosition::Target) {
        // The target is gone: there is nowhere to cast it.
        if (t == nullptr) return;
        source = t;
    }
    // The facing comes from the agent even when the spell appears at the target.
    Spell* spell = Spell::Create(data->SpellType(), source->transform().position(), a->transform().forward());
    if (spell == nullptr) return;
    // The parent is whichever source was picked, so a spell cast at the caster is attached to the
    // caster.
    if (data->AttachToTarget()) spell->transform().SetParent(&source->transform(), true);
    spell->Init(MakeAttackInfo(), data->LayersToTarget());
    AttackSounds::Play(data->AttackSfx(), spell->transform().position());
}

void SpellAttackHandler::Reflect(engine::TypeBuilder<SpellAttackHandler>& t) {
    t.Base<AttackModuleHandler>();
}

namespace {
const engine::TypeRegistrar<SpellAttackHandler> registrar("SpellAttackHandler");
}

}  // namespace vexa
