/*
 * Starts a clip with an event at its end and returns Running until that event sets the completed
 * flag. Whatever cannot play counts as completed at once, so the tree never waits on a clip that
 * did not start.
 */
#include "game/actors/ai/PlayAndWaitForAnimation.h"

#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/ClipTransition.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/animation/Animation.h"

namespace vexa {

void PlayAndWaitForAnimation::OnStart() {
    const Animation* clip = animation.Value();
    _completed = clip == nullptr;
    if (_completed) return;
    AIAgent* a = agent.Value();
    AgentAnimator* animator = a != nullptr ? a->Animator() : nullptr;
    // Each start that has a clip takes a new number, which makes events of earlier starts stale:
    // after a restart as run 2, an event that captured 1 is ignored.
    const int run = ++*_run;
    std::weak_ptr<int> current = _run;
    engine::AnimationEventSequence events;
    events.Add(1.0f, [this, current, run] {
        // The lock must come before `this` is touched, since it fails once the task and its
        // counter are destroyed.
        if (auto alive = current.lock(); alive && *alive == run) _completed = true;
    });
    // Nothing could play (no animator, no clip): its end would never come.
    const engine::ClipTransition* transition = clip->GetClip();
    if (animator == nullptr || transition == nullptr || transition->Clip.Get() == nullptr ||
        animator->PlayAnimation(clip, kOneShotLayer, &events, true) == nullptr)
        _completed = true;
}

engine::bt::TaskStatus PlayAndWaitForAnimation::OnTick() {
    return _completed ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

void PlayAndWaitForAnimation::Reflect(engine::bt::TaskBuilder<PlayAndWaitForAnimation>& t) {
    t.Input("animation", &PlayAndWaitForAnimation::animation).Input("agent", &PlayAndWaitForAnimation::agent);
}

namespace {
const engine::bt::TaskRegistrar<PlayAndWaitForAnimation> registrar("PlayAndWaitForAnimation");
}

}  // namespace vexa
