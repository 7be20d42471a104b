/*
 * Runs one attack through the agent's attack module and turns the module's events into a task
 * status. OnStart subscribes and starts the attack, the callbacks set the status, and OnTick
 * reports it, turning the agent while the attack runs. OnEnd uses the same status to tell a
 * finished attack from one cut short.
 */
#include "game/actors/ai/Attack.h"

#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/attacks/AttackModule.h"
#include "game/actors/targets/Target.h"
#include "game/actors/utils/Turning.h"

namespace vexa {

void Attack::OnStart() {
    Unsubscribe();
    AIAgent* a = agent.Value();
    // Reported once, naming the agent, when it has no attack module.
    auto* module = a != nullptr ? dynamic_cast<AttackModule*>(a->RequireModule(Module::Type::Attack)) : nullptr;
    if (module == nullptr) {
        _status = engine::bt::TaskStatus::Failure;
        return;
    }
    // Set before StartAttack, so that a cancel raised inside that call is not overwritten with
    // Running.
    _status = engine::bt::TaskStatus::Running;
    _attackModule = engine::Ref<AttackModule>(module);
    _started = engine::Ref<AttackData>(attackData.Value());
    // Listening first: an attack the module cannot run (no data, no clip) is cancelled within StartAttack.
    _completed = module->AttackCompleted.Subscribe([this] { _status = engine::bt::TaskStatus::Success; });
    _cancelled = module->AttackCancelled.Subscribe([this] { _status = engine::bt::TaskStatus::Failure; });
    module->StartAttack(target.Value(), attackData.Value());
}

engine::bt::TaskStatus Attack::OnTick() {
    const AttackData* data = _started.Get();
    const Target* t = target.Value();
    AIAgent* a = agent.Value();
    if (_status == engine::bt::TaskStatus::Running && data != nullptr && t != nullptr && a != nullptr &&
        data->TurnWhileAttacking()) {
        // The turn speed is in degrees a second: 180 at a frame of 0.1 s allows about 0.314
        // radians in this tick.
        const float maxRadians = glm::radians(data->TurnSpeedWhileAttacking()) * FrameTime();
        a->SetLookDirection(
            Turning::RotateTowards(OwnForward(), t->transform().position() - OwnPosition(), maxRadians));
    }
    return _status;
}

void Attack::OnEnd() {
    // Read before Unsubscribe, which clears the reference. The events are let go before the cancel
    // below, so that it does not change this task's status.
    AttackModule* module = _attackModule.Get();
    const bool waiting = _status == engine::bt::TaskStatus::Running;
    Unsubscribe();
    // The module may have moved on to a different attack by now, and that one is not this task's
    // to cancel.
    if (waiting && module != nullptr && module->IsAttacking() && module->Attack() == _started.Get())
        module->CancelAttack();
}

void Attack::Unsubscribe() {
    _completed.Reset();
    _cancelled.Reset();
    _attackModule = nullptr;
}

void Attack::Reflect(engine::bt::TaskBuilder<Attack>& t) {
    t.Input("target", &Attack::target).Input("agent", &Attack::agent).Input("attackData", &Attack::attackData);
}

namespace {
const engine::bt::TaskRegistrar<Attack> registrar("Attack");
}

}  // namespace vexa
