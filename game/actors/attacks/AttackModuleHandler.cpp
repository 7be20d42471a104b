/*
 * Holds what every kind of attack shares: the agent, target, data, damage and range captured at
 * the start, and the checks made against them while the attack runs. The module asks
 * `CanHandleAttack` before each commit and `ShouldCancelAttack` on each update. References are
 * looked up again at each use, so an agent or target destroyed mid-attack reads as out of range
 * and out of view.
 */
#include "game/actors/attacks/AttackModuleHandler.h"

#include <cmath>

#include "engine/anim/ClipTransition.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/hazards/AttackIndicator.h"
#include "game/actors/targets/Target.h"

namespace vexa {

// Damage is read once, at the agent's current level, so levelling up mid-attack does not change
// it; without stats it is 0. The range is squared to compare with squared distances, so a range of
// 3 is kept as 9. The hook runs last because overrides rely on these fields.
void AttackModuleHandler::StartAttack(AIAgent& a, Target* t, AttackData& data) {
    agent = engine::Ref<AIAgent>(&a);
    target = engine::Ref<Target>(t);
    attackData = engine::Ref<AttackData>(&data);
    const AgentStats* stats = a.Stats();
    damage = stats != nullptr ? stats->GetStatAsInt(AgentStats::Type::Damage, a.Level()) : 0;
    _attackRangeSqr = data.AttackRange() * data.AttackRange();
    attackIndicator = {};
    OnAttackStarted();
}

void AttackModuleHandler::OnAttackStarted() {
    const AttackData* data = attackData.Get();
    if (data != nullptr && data->AttackIndicator() != nullptr)
        attackIndicator = engine::Ref<vexa::AttackIndicator>(CreateAttackIndicator());
}

// The indicator is parented to the agent. The finalising point is a fraction of the clip, so it is
// scaled to time: 0.8 of a 2.5 second clip gives a delay of 2 seconds. Without a clip the delay is
// 0.
AttackIndicator* AttackModuleHandler::CreateAttackIndicator() {
    AIAgent* a = agent.Get();
    const AttackData* data = attackData.Get();
    if (a == nullptr || data == nullptr || data->AttackIndicator() == nullptr) return nullptr;
    AttackIndicator* indicator = AttackIndicator::Create(*data->AttackIndicator(), a->transform().position(),
                                                         a->transform().rotation(), &a->transform());
    if (indicator == nullptr) return nullptr;
    const Animation* animation = data->Animation();
    const engine::ClipTransition* clip = animation != nullptr ? animation->GetClip() : nullptr;
    const float playTime = clip != nullptr ? clip->MaximumDuration() : 0.0f;
    indicator->SetDisappearDelay(data->FinalizeAttackDelayNormalized() * playTime);
    return indicator;
}

bool AttackModuleHandler::CanHandleAttack() const {
    return target.Get() != nullptr && _attackRangeSqr >= GetDistanceToTargetSqr();
}

// Data that forbids cancelling wins over both checks. Otherwise a lost target cancels the attack,
// since its distance counts as infinite.
bool AttackModuleHandler::ShouldCancelAttack() const {
    const AttackData* data = attackData.Get();
    if (data == nullptr || !data->CanBeCancelled()) return false;
    if (!IsInRange()) return true;
    return !IsInView();
}

bool AttackModuleHandler::IsInRange() const {
    return _attackRangeSqr >= GetDistanceToTargetSqr();
}

// Infinity makes a missing agent or target fail an ordinary range check without a separate case.
float AttackModuleHandler::GetDistanceToTargetSqr() const {
    const Target* t = target.Get();
    const AIAgent* a = agent.Get();
    if (t == nullptr || a == nullptr) return INFINITY;
    return t->GetSqrDistance(a->transform().position());
}

// Heights are dropped so that a target on a slope or ledge is judged by heading alone. The angle
// is measured to each side: 45 gives a cosine of about 0.707 and a cone 90 degrees wide. The
// comparison is strict, so a target exactly on the edge is out of view.
bool AttackModuleHandler::IsInView() const {
    const Target* t = target.Get();
    const AIAgent* a = agent.Get();
    const AttackData* data = attackData.Get();
    if (t == nullptr || a == nullptr || data == nullptr) return false;
    engine::Vector3 to = t->transform().position();
    engine::Vector3 from = a->transform().position();
    to.y = 0.0f;
    from.y = 0.0f;
    const engine::Vector3 direction = engine::math::Normalized(to - from);
    return glm::dot(direction, a->GetLookDirection()) > std::cos(glm::radians(data->AttackAngle()));
}

AttackInfo AttackModuleHandler::MakeAttackInfo() const {
    const AIAgent* a = agent.Get();
    const AttackData* data = attackData.Get();
    return AttackInfo(damage, a != nullptr ? &a->transform() : nullptr,
                      data != nullptr ? data->DamageMultiplier() : 1.0f);
}

void AttackModuleHandler::Reflect(engine::TypeBuilder<AttackModuleHandler>&) {}

namespace {
const engine::TypeRegistrar<AttackModuleHandler> registrar("AttackModuleHandler");
}

}  // namespace vexa
