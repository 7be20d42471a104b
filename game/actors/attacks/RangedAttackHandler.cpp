/*
 * Turns a ranged attack into launched projectiles. Starting an attack stores the target's position
 * and the attack data cast to its ranged type, and the later steps work from these. Each commit
 * picks an aim point, creates the projectiles at the shoot spot, and passes them one by one to
 * `LaunchProjectile` with the same hit information. A single projectile goes straight to the aim
 * point, while two or more get points spread sideways around it.
 */
#include "game/actors/attacks/RangedAttackHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackSounds.h"
#include "game/actors/attacks/RangedAttackData.h"
#include "game/actors/hazards/AttackIndicator.h"
#include "game/actors/projectiles/Projectile.h"

namespace vexa {

void RangedAttackHandler::OnAttackStarted() {
    // Both values are set before the base call, so whatever the base runs that reaches the
    // overrides here finds this attack's data. With no target, the previously stored position
    // stays.
    if (const Target* t = target.Get()) _initialTargetPos = t->transform().position();
    // The cast gives null for any other kind of attack data, and `HandleAttack` then does nothing.
    _rangedAttackData = engine::Ref<RangedAttackData>(dynamic_cast<RangedAttackData*>(attackData.Get()));
    AttackModuleHandler::OnAttackStarted();
}

bool RangedAttackHandler::CanStartAttack(const AttackData& data) const {
    return dynamic_cast<const RangedAttackData*>(&data) != nullptr;
}

bool RangedAttackHandler::CanHandleAttack() const {
    const RangedAttackData* data = _rangedAttackData.Get();
    // Missing ranged data also answers true; `HandleAttack` then returns before it creates
    // anything.
    return data == nullptr || !data->AimAtTarget() || AttackModuleHandler::CanHandleAttack();
}

AttackIndicator* RangedAttackHandler::CreateAttackIndicator() {
    const AttackData* data = attackData.Get();
    if (data == nullptr || data->AttackIndicator() == nullptr) return nullptr;
    return AttackIndicator::Create(*data->AttackIndicator(), _initialTargetPos, engine::Quaternion(1, 0, 0, 0));
}

// Needs the ranged data to be present, which `HandleAttack` checks before it gets here.
void RangedAttackHandler::LaunchProjectile(Projectile& projectile, engine::Vector3 point, const AttackInfo& hit) const {
    const RangedAttackData& data = *_rangedAttackData.Get();
    projectile.Init(point, hit, data.TargetLayers(), data.ShowLandingVisual());
    // The flight time is read after `Init`, which is what gives the projectile its landing point.
    // Only attacks on a fixed spot tie the indicator to the flight, and with several projectiles
    // each launch sets the delay anew.
    if (AttackIndicator* indicator = attackIndicator.Get(); indicator != nullptr && !data.AimAtTarget())
        indicator->SetDisappearDelay(projectile.ProjectileFlightTime());
}

void RangedAttackHandler::HandleAttack() {
    const RangedAttackData* data = _rangedAttackData.Get();
    AIAgent* a = agent.Get();
    if (data == nullptr || a == nullptr) return;
    if (_projectileCount < 1) {
        // The agent's name is part of the key, so agents with different names are reported
        // separately.
        engine::Log::ErrorOnce("RangedAttackHandler.NoProjectiles." + a->sceneObject().name(),
                               "Agent " + a->sceneObject().name() +
                                   " has a ranged attack handler with _projectileCount below 1: it shoots nothing.",
                               a);
        return;
    }
    const engine::Transform* spot = _shootSpot.Get();
    const engine::Vector3 origin = spot != nullptr ? spot->position() : a->transform().position();
    const engine::Vector3 agentPosition = a->transform().position();

    engine::Vector3 aim = _initialTargetPos;
    if (data->AimAtTarget()) {
        const Target* t = target.Get();
        if (t == nullptr) return;
        const engine::Collider* col = t->Collider();
        // A target without a collider is aimed at by its position, whatever the setting says.
        aim = data->ShootBelowTarget() || col == nullptr ? t->transform().position() : col->bounds().center;
    }

    std::vector<Projectile*> projectiles;
    for (int i = 0; i < _projectileCount; ++i) {
        // A projectile that could not be created is left out, so the fan is spaced by the number
        // that exist, not by `_projectileCount`.
        if (Projectile* p = Projectile::Create(data->ProjectileType(), origin, a->transform().forward()))
            projectiles.push_back(p);
    }
    const AttackInfo hit = MakeAttackInfo();
    if (projectiles.size() < 2) {
        if (!projectiles.empty()) LaunchProjectile(*projectiles.front(), aim, hit);
    } else {
        // Evenly across the spread at the aim point, from one side to the other, all at the same range.
        const engine::Vector3 direction = engine::math::Normalized(aim - agentPosition);
        const engine::Vector3 side = engine::math::Normalized(glm::cross(direction, engine::Vector3(0, 1, 0)));
        const float range = glm::distance(origin, aim);
        const int n = static_cast<int>(projectiles.size());
        for (int i = 0; i < n; ++i) {
            // There are at least two projectiles here, so the divisor is never zero. With a spread
            // of 4 and three projectiles, t is 0, 0.5 and 1, which gives offsets of -2, 0 and 2.
            const float t = std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f);
            const float offset = _projectileSpread * t - _projectileSpread / 2.0f;
            const engine::Vector3 sidePoint = aim + side * offset;
            const engine::Vector3 e = engine::math::Normalized(sidePoint - agentPosition);
            LaunchProjectile(*projectiles[static_cast<std::size_t>(i)], agentPosition + e * range, hit);
        }
    }
    AttackSounds::Play(data->AttackSfx(), origin);
}

void RangedAttackHandler::Reflect(engine::TypeBuilder<RangedAttackHandler>& t) {
    t.Base<AttackModuleHandler>()
        .Field("_shootSpot", &RangedAttackHandler::_shootSpot)
        .Field("_projectileCount", &RangedAttackHandler::_projectileCount)
        .Field("_projectileSpread", &RangedAttackHandler::_projectileSpread);
}

namespace {
const engine::TypeRegistrar<RangedAttackHandler> registrar("RangedAttackHandler");
}

}  // namespace vexa
