/*
 * Runs an encounter objective that is complete when the targets alive at its start have died.
 * Setup collects the child targets and switches them off; the start wakes the living ones and
 * fixes their number. Each death then raises the destroyed count, shrinks the target list and
 * tests for completion. Targets are held through weak references, so each use checks that the
 * object still exists.
 */
#include "game/progression/raids/DestroyTargetsObjective.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPointerToggler.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"

namespace vexa {

void DestroyTargetsObjective::SetupTargets() {
    // Clearing first lets setup run again without listing a target twice.
    _targets.clear();
    for (Target* target : sceneObject().GetComponentsInChildren<Target>(true)) {
        _targets.emplace_back(target);
        target->ToggleActive(false);
    }
}

void DestroyTargetsObjective::StartObjective(CompleteCallback onComplete) {
    EncounterObjective::StartObjective(std::move(onComplete));
    // Must come before the count: enabling can fill the health of a target that would otherwise
    // read dead and be missed.
    EnableTargets();
    _aliveTargets = 0;
    for (const engine::Ref<Target>& ref : _targets)
        if (const Target* target = ref.Get(); target != nullptr && target->IsAlive()) ++_aliveTargets;
    // With no living target the test compares 0 with 0, so the objective completes at once instead
    // of waiting for a death that cannot come.
    CheckCompleted();
}

void DestroyTargetsObjective::EnableTargets() {
    for (const engine::Ref<Target>& ref : _targets) {
        Target* target = ref.Get();
        if (target == nullptr) continue;
        // Woken by its stage's start, a target that fills its health only on its first frame (a turret) would read
        // dead now and be left out; one never hit has not died.
        if (!target->IsAlive() && target->GetLastAttacker() == nullptr && target->sceneObject().activeInHierarchy())
            target->InitHealth();
        // Targets that are really dead stay switched off, and the start does not count them
        // either.
        if (!target->IsAlive()) continue;
        // Aggro ranges and pointers apply to agents only; other targets, for which the cast gives
        // null, are just switched on.
        if (auto* agent = dynamic_cast<AIAgent*>(target)) {
            if (_overrideAggroRange) {
                agent->SetVariable("c_AggroRange", engine::bt::VariableValue(_aggroRange));
                // The range for losing aggro stays 5 above the range for gaining it, so an
                // override of 12 gives 17 and an agent at the edge does not flicker between the
                // two.
                agent->SetVariable("c_DeAggroRange", engine::bt::VariableValue(_aggroRange + 5.0f));
            }
            if (Remote::ShowRaidObjectiveEnemyPointers()) AgentPointerToggler::agentPointerRequested.Raise(agent, true);
        }
        target->ToggleActive(true);
    }
}

void DestroyTargetsObjective::CheckCompleted() {
    // With 3 targets alive at the start, counts of 0 to 2 return here and 3 completes; the first
    // test keeps a later call from completing twice.
    if (IsCompleted() || _destroyedTargets < _aliveTargets) return;
    CompleteObjective();
}

void DestroyTargetsObjective::SubscribeCompletionListener() {
    _deathListeners.clear();
    for (const engine::Ref<Target>& ref : _targets) {
        Target* target = ref.Get();
        if (target == nullptr) continue;
        // The subscription is stored beside its target so that a death can find and drop just its
        // own entry.
        _deathListeners.emplace_back(ref, target->Died.Subscribe([this](Target& died) { OnTargetDied(died); }));
    }
}

void DestroyTargetsObjective::UnsubscribeCompletionListener() {
    _deathListeners.clear();
}

void DestroyTargetsObjective::OnTargetDied(Target& target) {
    // Counted before the progress notice below, so that listeners reading the progress see this
    // death included.
    ++_destroyedTargets;
    // The list then holds no entry for the dead target, while the total in `_aliveTargets` stays
    // as it was at the start.
    std::erase_if(_targets, [&target](const engine::Ref<Target>& ref) { return ref.Get() == &target; });
    // Dropped last: this handler runs inside that subscription.
    std::erase_if(_deathListeners, [&target](const auto& entry) { return entry.first.Get() == &target; });
    InvokeProgressed();
    CheckCompleted();
}

std::string DestroyTargetsObjective::GetProgressString() const {
    // After 2 deaths out of 5 this reads "2/5".
    return std::to_string(_destroyedTargets) + "/" + std::to_string(_aliveTargets);
}

float DestroyTargetsObjective::GetProgress() const {
    // Nothing to destroy counts as full progress, and the division below never sees a zero.
    if (_aliveTargets <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(_destroyedTargets) / static_cast<float>(_aliveTargets));
}

engine::Transform* DestroyTargetsObjective::GetRevealTarget() const {
    if (!_revealTargetOnClick) return nullptr;
    ILevelServices* level = The::TryLevelServices();
    const Player* player = level != nullptr ? level->Player() : nullptr;
    // Without a player the distances are measured from the objective's own position.
    const engine::Vector3 from = player != nullptr ? player->transform().position() : transform().position();
    engine::Transform* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<Target>& ref : _targets) {
        Target* target = ref.Get();
        // A target dead before the start stays hidden: the camera would show nothing there.
        if (target == nullptr || !target->IsAlive()) continue;
        const engine::Vector3 d = target->transform().position() - from;
        // The squared distance orders targets just as the real one does and needs no square root:
        // an offset of (3, 0, 4) gives 25.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < best) {
            best = distance;
            closest = &target->transform();
        }
    }
    // Null when no living target is left.
    return closest;
}

// Builds a new list without the targets that no longer exist; those dead before the start are
// still in it.
std::vector<Target*> DestroyTargetsObjective::Targets() const {
    std::vector<Target*> out;
    for (const engine::Ref<Target>& ref : _targets)
        if (Target* target = ref.Get()) out.push_back(target);
    return out;
}

void DestroyTargetsObjective::Reflect(engine::TypeBuilder<DestroyTargetsObjective>& t) {
    t.Base<EncounterObjective>()
        .Field("_overrideAggroRange", &DestroyTargetsObjective::_overrideAggroRange)
        .Field("_aggroRange", &DestroyTargetsObjective::_aggroRange)
        .Field("_revealTargetOnClick", &DestroyTargetsObjective::_revealTargetOnClick);
}

namespace {
const engine::TypeRegistrar<DestroyTargetsObjective> registrar("DestroyTargetsObjective");
}

}  // namespace vexa
