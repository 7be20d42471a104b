/*
 * Keeps an animator flag in step with a list of minion upgrades. Start subscribes to their state
 * changes and catches up with a timer that is already running; after that each change recomputes
 * the flag, until OnDestroy unsubscribes.
 */
#include "game/progression/buildings/UpgradeMinionAnimation.h"

#include "engine/reflect/Reflect.h"
#include "game/progression/buildings/UpgradeMinionAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UpgradeMinionAnimation> registrar("UpgradeMinionAnimation");
}

void UpgradeMinionAnimation::Start() {
    for (const auto& action : _minionUpgradeActions) {
        if (UpgradeMinionAction* a = action.Get()) a->StateChanged.Add(this, &UpgradeMinionAnimation::OnStateChanged);
    }
    _listening = true;
    engine::Animator* animator = _minionBuildingAnimator.Get();
    if (animator == nullptr || !AnyInProgress()) return;
    // An upgrade already running at start jumps to the progress pose through the trigger; later
    // changes set only the flag.
    animator->SetTrigger("SkipToProgress");
    animator->SetBool("isActive", true);
}

void UpgradeMinionAnimation::OnDestroy() {
    // Nothing was subscribed if Start never ran.
    if (!_listening) return;
    for (const auto& action : _minionUpgradeActions) {
        if (UpgradeMinionAction* a = action.Get())
            a->StateChanged.Remove(this, &UpgradeMinionAnimation::OnStateChanged);
    }
    _listening = false;
}

bool UpgradeMinionAnimation::AnyInProgress() const {
    for (const auto& action : _minionUpgradeActions) {
        // Empty references in the list are skipped.
        if (action.Get() != nullptr && action->IsInProgress()) return true;
    }
    return false;
}

void UpgradeMinionAnimation::OnStateChanged(BuildingAction*) {
    // Asks all the actions, not just the one that changed: when one of two running timers ends,
    // the flag stays true.
    if (engine::Animator* animator = _minionBuildingAnimator.Get()) animator->SetBool("isActive", AnyInProgress());
}

void UpgradeMinionAnimation::Reflect(engine::TypeBuilder<UpgradeMinionAnimation>& t) {
    t.Field("_minionBuildingAnimator", &UpgradeMinionAnimation::_minionBuildingAnimator)
        .Field("_minionUpgradeActions", &UpgradeMinionAnimation::_minionUpgradeActions);
}

}  // namespace vexa
