/*
 * Forwards four events of an attack module to reflected events of this component while it is
 * enabled. OnEnable attaches one handler per event, and Unsubscribe detaches them all from the
 * module they were really added to.
 */
#include "game/actors/attacks/AttackEvents.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/attacks/AttackModule.h"

namespace vexa {

void AttackEvents::OnEnable() {
    // Clears an earlier subscription first, so enabling twice does not make each event fire twice.
    Unsubscribe();
    AttackModule* module = _attackModule.Get();
    if (module == nullptr) return;
    // The handlers capture `this` and are registered under it, which is what lets Remove(this)
    // find them later.
    module->AttackStarted.Add(this, [this] { _onAttackStart.Invoke(); });
    module->AttackCommit.Add(this, [this] { _onAttackCommit.Invoke(); });
    module->AttackCompleted.Add(this, [this] { _onAttackComplete.Invoke(); });
    module->AttackCancelled.Add(this, [this] { _onAttackCancelled.Invoke(); });
    // Remembered separately so that a later change of `_attackModule` cannot make Unsubscribe
    // address the wrong module.
    _subscribed = _attackModule;
}

void AttackEvents::OnDisable() {
    Unsubscribe();
}

void AttackEvents::Unsubscribe() {
    if (AttackModule* module = _subscribed.Get()) {
        module->AttackStarted.Remove(this);
        module->AttackCommit.Remove(this);
        module->AttackCompleted.Remove(this);
        module->AttackCancelled.Remove(this);
    }
    // Emptying the reference makes a repeated call do nothing.
    _subscribed = {};
}

void AttackEvents::Reflect(engine::TypeBuilder<AttackEvents>& t) {
    t.Field("_attackModule", &AttackEvents::_attackModule)
        .Field("_onAttackStart", &AttackEvents::_onAttackStart)
        .Field("_onAttackCommit", &AttackEvents::_onAttackCommit)
        .Field("_onAttackComplete", &AttackEvents::_onAttackComplete)
        .Field("_onAttackCancelled", &AttackEvents::_onAttackCancelled);
}

namespace {
const engine::TypeRegistrar<AttackEvents> registrar("AttackEvents");
}

}  // namespace vexa
