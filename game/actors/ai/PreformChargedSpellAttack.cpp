/*
 * Casts one spell at start, then keeps the agent in place until the attack time has run out.
 * OnStart switches the path follower off, creates the spell and hands it damage and target layers;
 * OnTick only counts time; OnEnd switches the follower on again.
 */
#include "game/actors/ai/PreformChargedSpellAttack.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/spells/Spell.h"
#include "game/actors/targets/AttackInfo.h"

namespace vexa {

void PreformChargedSpellAttack::OnStart() {
    SwitchPathFollower(pathfinder.Value(), false);
    // The timer is set ahead of the early returns, so a cast that yields no spell still takes the
    // full attack time.
    _timer = attackTime.Value();
    AIAgent* a = agent.Value();
    if (a == nullptr) return;
    if (AgentAnimator* animator = a->Animator()) animator->ForceAnimation(spellAnimation.Value());
    // Reported by the spells, naming the kind, when it has no template.
    Spell* spell = Spell::Create(spellType.Value(), a->transform().position(), a->transform().forward());
    if (spell == nullptr) return;
    const AgentStats* stats = a->Stats();
    // Damage comes from the agent's level; without stats it is 0, and the spell is still created
    // and initialised.
    const int damage = stats != nullptr ? stats->GetStatAsInt(AgentStats::Type::Damage, a->Level()) : 0;
    const AttackData* data = attackData.Value();
    // The multiplier travels beside the damage and is not applied here; 1.0 leaves it neutral when
    // there is no attack data.
    spell->Init(AttackInfo(damage, &a->transform(), data != nullptr ? data->DamageMultiplier() : 1.0f),
                targetLayer.Value());
    if (SoundEffect* effect = sound.Value()) SoundEffect::Play3D(effect, spell->transform().position());
}

engine::bt::TaskStatus PreformChargedSpellAttack::OnTick() {
    // With an attack time of 1.0 and frames of 0.25, four ticks return Running and the fifth
    // succeeds.
    if (_timer > 0.0f) {
        _timer -= FrameTime();
        return engine::bt::TaskStatus::Running;
    }
    return engine::bt::TaskStatus::Success;
}

void PreformChargedSpellAttack::OnEnd() {
    SwitchPathFollower(pathfinder.Value(), true);
}

void PreformChargedSpellAttack::Reflect(engine::bt::TaskBuilder<PreformChargedSpellAttack>& t) {
    t.Input("agent", &PreformChargedSpellAttack::agent)
        .Input("spellType", &PreformChargedSpellAttack::spellType)
        .Input("attackTime", &PreformChargedSpellAttack::attackTime)
        .Input("attackData", &PreformChargedSpellAttack::attackData)
        .Input("targetLayer", &PreformChargedSpellAttack::targetLayer)
        .Input("sound", &PreformChargedSpellAttack::sound)
        .Input("spellAnimation", &PreformChargedSpellAttack::spellAnimation)
        .Input("pathfinder", &PreformChargedSpellAttack::pathfinder);
}

namespace {
const engine::bt::TaskRegistrar<PreformChargedSpellAttack> registrar("PreformChargedSpellAttack");
}

}  // namespace vexa
