#include "game/actors/agents/Minion.h"

#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/TailAnimator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/BehaviorVariables.h"
#include "game/core/level/MinionEvents.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] {
    Minion::MinionCreated.Clear();
    Minion::MinionDied.Clear();
}};
}  // namespace

engine::Event<Minion&> Minion::MinionCreated;
engine::Event<Minion&> Minion::MinionDied;

int Minion::Level() const {
    return MinionEvents::GetMinionLevel(_agentType);
}

void Minion::Init() {
    VexaAgent::Init();
    MinionCreated.Raise(*this);
}

void Minion::SetFollowDistance(float value) {
    SetVariable(BehaviorVariables::FollowDistance, engine::bt::VariableValue(value));
}

void Minion::OnEnable() {
    VexaAgent::OnEnable();
    MinionEvents::MinionLevelledUp.Add(this, &Minion::OnMinionLevelledUp);
}

void Minion::OnDisable() {
    MinionEvents::MinionLevelledUp.Remove(this, &Minion::OnMinionLevelledUp);
    VexaAgent::OnDisable();
}

void Minion::OnMinionLevelledUp(vexa::AgentType type) {
    if (type == _agentType) LevelUp();
}

void Minion::OnDeath(const IAttackInfoProvider&) {
    // Unlike an enemy it keeps its collider and its registration: its health of 0 keeps it out of target searches.
    // It still lets go of its target, so that taking it up again after the revival is a new engagement.
    SetTarget(nullptr);
    if (engine::bt::BehaviorTree* tree = BehaviorTree()) tree->DisableBehavior();
    if (engine::TailAnimator* tail = TailAnimator()) tail->SetEnabled(false);
    const std::uint64_t death = ++_deaths;
    engine::Ref<Minion> self(this);
    engine::AnimationEventSequence events;
    events.Add(1.0f, [self, death] {
        if (Minion* minion = self.Get()) minion->RaiseDiedFor(death);
    });
    AgentAnimator* animator = Animator();
    // Where no clip can play, the death has played out at once.
    if (animator == nullptr || animator->PlayAnimation(DeathAnimation(), kDeathLayer, &events, false) == nullptr)
        RaiseDiedFor(death);
}

void Minion::RaiseDiedFor(std::uint64_t death) {
    if (death != _deaths || IsAlive()) return;
    MinionDied.Raise(*this);
}

void Minion::Reflect(engine::TypeBuilder<Minion>& t) {
    t.Base<VexaAgent>();
}

namespace {
const engine::TypeRegistrar<Minion> registrar("Minion");
}

}  // namespace vexa
