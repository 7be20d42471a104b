/*
 * Compares cosines instead of angles: the attack angle becomes a threshold once at start, and each
 * tick tests the flattened direction to the target against it. A change of attack data while the
 * task runs counts only from the next start.
 */
#include "game/actors/ai/IsTargetInView.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void IsTargetInView::OnStart() {
    const AttackData* data = attackData.Value();
    // Without attack data nothing is in view.
    _cosThreshold = data != nullptr ? std::cos(glm::radians(data->AttackAngle())) : 1.0f;
}

engine::bt::TaskStatus IsTargetInView::OnTick() {
    const Target* t = target.Value();
    const AIAgent* a = agent.Value();
    if (t == nullptr || a == nullptr) return engine::bt::TaskStatus::Failure;
    engine::Vector3 to = t->transform().position();
    engine::Vector3 from = a->transform().position();
    to.y = 0.0f;
    from.y = 0.0f;
    const engine::Vector3 direction = engine::math::Normalized(to - from);
    // A larger cosine is a smaller angle. With an attack angle of 60 the threshold is 0.5, so a
    // target 45 degrees off a unit look direction (0.71) passes, on either side.
    return _cosThreshold < glm::dot(direction, a->GetLookDirection()) ? engine::bt::TaskStatus::Success
                                                                      : engine::bt::TaskStatus::Failure;
}

void IsTargetInView::Reflect(engine::bt::TaskBuilder<IsTargetInView>& t) {
    t.Input("target", &IsTargetInView::target)
        .Input("agent", &IsTargetInView::agent)
        .Input("attackData", &IsTargetInView::attackData);
}

namespace {
const engine::bt::TaskRegistrar<IsTargetInView> registrar("IsTargetInView");
}

}  // namespace vexa
