/*
 * Connects an agent's attack settings to its behaviour tree through named variables. Init writes
 * the fixed values once, while damage is written there and again on each UpdateComponent. Attacks
 * are not stored here: GetAttack forwards the index to the owned getter and reports when nothing
 * comes back. The `c_` names are plain strings, so a rename has to be made wherever they are read
 * too.
 */
#include "game/actors/attacks/AttackBehaviorComponent.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/agents/Module.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AttackData.h"

namespace vexa {

// Falls back to this component's own object, so an error raised without an agent still names
// something.
std::string AttackBehaviorComponent::AgentName() const {
    const AIAgent* a = agent();
    return a != nullptr ? a->sceneObject().name() : sceneObject().name();
}

void AttackBehaviorComponent::Init(AIAgent& a) {
    AgentComponent::Init(a);
    a.SetVariable("c_AttackBehaviorComponent", static_cast<engine::Object*>(this));
    a.SetVariable("c_AggroRange", engine::bt::VariableValue(_aggroRange));
    a.SetVariable("c_DeAggroRange", engine::bt::VariableValue(_deaggroRange));
    a.SetVariable("c_TurnSpeed", engine::bt::VariableValue(_turnSpeed));
    // The cast to the engine's base object type stores the clip as a general object, in the same
    // way as the component and the module; it may be null if no clip is set.
    a.SetVariable("c_TargetDetectedAnimation", static_cast<engine::Object*>(_detectEnemyAnimation.Get()));
    // Reported once, naming the agent, when the module is missing.
    a.SetVariable("c_AttackModule", static_cast<engine::Object*>(a.RequireModule(Module::Type::Attack)));
    WriteDamage();
}

void AttackBehaviorComponent::UpdateComponent() {
    WriteDamage();
}

void AttackBehaviorComponent::WriteDamage() {
    AIAgent* a = agent();
    if (a == nullptr) return;
    const AgentStats* stats = a->Stats();
    // Without stats the damage is written as 0 instead of being skipped, so the tree does not go
    // on using an older number.
    const int damage = stats != nullptr ? stats->GetStatAsInt(AgentStats::Type::Damage, a->Level()) : 0;
    a->SetVariable("c_Damage", engine::bt::VariableValue(damage));
}

// Null is a normal result that callers must handle on each call, even though the log speaks only
// once.
AttackData* AttackBehaviorComponent::GetAttack(int attackIndex) {
    AttackData* attack = _attackGetter != nullptr ? _attackGetter->GetAttack(attackIndex) : nullptr;
    if (attack == nullptr)
        engine::Log::ErrorOnce(
            "AttackBehaviorComponent.NoAttack." + AgentName(),
            "Agent " + AgentName() +
                (_attackGetter == nullptr ? " has no _attackGetter"
                                          : " has no attack to use (an empty attack list or no usable health set)") +
                ": it cannot attack.",
            this);
    return attack;
}

void AttackBehaviorComponent::Reflect(engine::TypeBuilder<AttackBehaviorComponent>& t) {
    // The base type is named first so that AgentComponent's reflected fields belong to this type
    // too; the list below adds only its own.
    t.Base<AgentComponent>()
        .Field("_attackGetter", &AttackBehaviorComponent::_attackGetter)
        .Field("_aggroRange", &AttackBehaviorComponent::_aggroRange)
        .Field("_deaggroRange", &AttackBehaviorComponent::_deaggroRange)
        .Field("_turnSpeed", &AttackBehaviorComponent::_turnSpeed)
        .Field("_detectEnemyAnimation", &AttackBehaviorComponent::_detectEnemyAnimation);
}

namespace {
const engine::TypeRegistrar<AttackBehaviorComponent> registrar("AttackBehaviorComponent");
}

}  // namespace vexa
