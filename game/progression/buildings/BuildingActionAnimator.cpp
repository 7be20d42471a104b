/*
 * Keeps an animator's "IsActive" flag equal to whether the action is in its Progress state. Start
 * sets the flag once from the current state, and the StateChanged listener, attached only while
 * the component is enabled, follows later changes. Without an action or an animator it does
 * nothing.
 */
#include "game/progression/buildings/BuildingActionAnimator.h"

#include "engine/reflect/Reflect.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingActionAnimator> registrar("BuildingActionAnimator");
}

void BuildingActionAnimator::Start() {
    BuildingAction* action = _action.Get();
    engine::Animator* animator = _animator.Get();
    if (action == nullptr || animator == nullptr) return;
    const bool running = action->CurrentState() == BuildingAction::State::Progress;
    // The trigger is set here alone, for an action already in Progress at Start; a later entry
    // into Progress changes just the flag.
    if (running) animator->SetTrigger("SkipToProgress");
    animator->SetBool("IsActive", running);
}

void BuildingActionAnimator::OnEnable() {
    if (BuildingAction* action = _action.Get()) {
        action->StateChanged.Add(this, &BuildingActionAnimator::OnStateChanged);
        _listened = action;
    }
}

void BuildingActionAnimator::OnDisable() {
    // Detaches from the action that was subscribed, even if _action points elsewhere by now.
    if (BuildingAction* action = _listened.Get())
        action->StateChanged.Remove(this, &BuildingActionAnimator::OnStateChanged);
    _listened.Reset();
}

void BuildingActionAnimator::OnStateChanged(BuildingAction* action) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetBool("IsActive", action->CurrentState() == BuildingAction::State::Progress);
}

void BuildingActionAnimator::Reflect(engine::TypeBuilder<BuildingActionAnimator>& t) {
    t.Field("_action", &BuildingActionAnimator::_action).Field("_animator", &BuildingActionAnimator::_animator);
}

}  // namespace vexa
