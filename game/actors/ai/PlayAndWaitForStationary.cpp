/*
 * Plays the preparing clip through the gunner and holds the tree in Running until its end callback
 * arrives. The status is decided in OnStart and changed only by that callback; OnTick just reports
 * it.
 */
#include "game/actors/ai/PlayAndWaitForStationary.h"

#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/ClipTransition.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/turrets/StationaryAgentGunner.h"

namespace vexa {

void PlayAndWaitForStationary::OnStart() {
    const Animation* clip = animation.Value();
    // Success is the default, so every early return below lets the tree go on without waiting.
    _status = engine::bt::TaskStatus::Success;
    if (preparePlayed.Value() || _prepared || clip == nullptr) return;
    // Nothing to wait for on an agent that is not a gunner, or with nothing that can play.
    auto* gunner = dynamic_cast<StationaryAgentGunner*>(agent.Value());
    const engine::ClipTransition* transition = clip->GetClip();
    if (gunner == nullptr || transition == nullptr || transition->Clip.Get() == nullptr) return;
    const int run = ++*_run;
    std::weak_ptr<int> current = _run;
    engine::AnimationEventSequence events;
    events.SetOnEnd([this, current, run] {
        // An expired counter means the task is gone, and a different number means a newer start;
        // either way the members must not be touched.
        if (auto alive = current.lock(); !alive || *alive != run) return;
        _status = engine::bt::TaskStatus::Success;
        // Set only when the clip ends, so a preparation that never reached its end is played again
        // at the next start.
        _prepared = true;
    });
    if (gunner->PrepareForAttack(*transition, &events) != nullptr) _status = engine::bt::TaskStatus::Running;
}

engine::bt::TaskStatus PlayAndWaitForStationary::OnTick() {
    return _status;
}

void PlayAndWaitForStationary::Reflect(engine::bt::TaskBuilder<PlayAndWaitForStationary>& t) {
    t.Input("animation", &PlayAndWaitForStationary::animation)
        .Input("agent", &PlayAndWaitForStationary::agent)
        .Input("preparePlayed", &PlayAndWaitForStationary::preparePlayed);
}

namespace {
const engine::bt::TaskRegistrar<PlayAndWaitForStationary> registrar("PlayAndWaitForStationary");
}

}  // namespace vexa
