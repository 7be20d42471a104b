/*
 * Turns the nest's egg events into animator triggers: a call for an egg fires the take-off at
 * once, a planted egg fires the landing after kLandDelay. One delayed call is kept at a time, and
 * each new event cancels it first.
 */
#include "game/progression/nest/PterozaurusOnRock.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "game/progression/nest/Nest.h"

namespace vexa {
namespace {

int TakeOff() {
    // Hashed once, on first use, and kept for later triggers.
    static const int id = engine::Animator::StringToHash("Take_off");
    return id;
}

int Land() {
    static const int id = engine::Animator::StringToHash("Land");
    return id;
}

}  // namespace

void PterozaurusOnRock::OnEnable() {
    Nest::EggCalled.Add(this, &PterozaurusOnRock::OnEggCalled);
    Nest::EggPlanted.Add(this, &PterozaurusOnRock::OnEggPlanted);
}

void PterozaurusOnRock::OnDisable() {
    Nest::EggCalled.Remove(this, &PterozaurusOnRock::OnEggCalled);
    Nest::EggPlanted.Remove(this, &PterozaurusOnRock::OnEggPlanted);
    // A landing still pending must not fire after the component is switched off.
    _delayTween.Kill();
}

void PterozaurusOnRock::OnEggCalled() {
    // Without this, a landing left from the previous egg could fire just after the new take-off.
    _delayTween.Kill();
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(TakeOff());
}

void PterozaurusOnRock::OnEggPlanted(AgentType) {
    _delayTween.Kill();
    // The callback holds its own reference to the animator, not the component, and tests it when
    // the delay ends.
    engine::Ref<engine::Animator> animator = _animator;
    _delayTween = engine::Tweens::DelayedCall(
        kLandDelay,
        [animator] {
            if (engine::Animator* a = animator.Get()) a->SetTrigger(Land());
        },
        true);
}

void PterozaurusOnRock::Reflect(engine::TypeBuilder<PterozaurusOnRock>& t) {
    t.Field("_animator", &PterozaurusOnRock::_animator);
}

namespace {
const engine::TypeRegistrar<PterozaurusOnRock> registrar("PterozaurusOnRock");
}

}  // namespace vexa
