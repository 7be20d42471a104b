/*
 * Turns one waiting minion toward a direction fixed in Awake. The creation event hands over the
 * minion to track, and Update then turns its look direction by a capped step per frame while it is
 * near, has no target and is not following the player. The event is heard only while this
 * component is enabled, so a minion made outside that time is not picked up.
 */
#include "game/actors/agents/MinionLookDirectionSetter.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/utils/Turning.h"
#include "game/core/level/MinionEvents.h"

namespace vexa {

void MinionLookDirectionSetter::Awake() {
    _triggerDistanceSqr = _triggerDistance * _triggerDistance;
    // Turned on the ground plane: the spot's own tilt is not the minion's to copy.
    _targetDirection = transform().forward();
    _targetDirection.y = 0.0f;
}

void MinionLookDirectionSetter::OnEnable() {
    Minion::MinionCreated.Add(this, &MinionLookDirectionSetter::OnMinionCreated);
}

void MinionLookDirectionSetter::OnDisable() {
    Minion::MinionCreated.Remove(this, &MinionLookDirectionSetter::OnMinionCreated);
}

void MinionLookDirectionSetter::OnMinionCreated(Minion& minion) {
    // The first match is kept: another minion of the type is ignored while the tracked one still
    // exists.
    if (_minion.Get() == nullptr && minion.AgentType() == _minionType) _minion = &minion;
}

void MinionLookDirectionSetter::Update() {
    Minion* minion = _minion.Get();
    if (minion == nullptr || minion->CurrentTarget() != nullptr || MinionEvents::IsFollowingPlayer()) return;
    const engine::Vector3 offset = minion->transform().position() - transform().position();
    // Both sides are squared. With a trigger distance of 2, an offset of (1, 0, 1) gives 2 against
    // 4 and goes on; a minion exactly 2 away gives 4 and is left alone.
    if (glm::dot(offset, offset) >= _triggerDistanceSqr) return;
    engine::Vector3 look = minion->GetLookDirection();
    look.y = 0.0f;
    minion->SetLookDirection(
        Turning::RotateTowards(look, _targetDirection, _rotationSpeedRadians * engine::Time::deltaTime()));
}

void MinionLookDirectionSetter::Reflect(engine::TypeBuilder<MinionLookDirectionSetter>& t) {
    t.Field("_rotationSpeedRadians", &MinionLookDirectionSetter::_rotationSpeedRadians)
        .Field("_triggerDistance", &MinionLookDirectionSetter::_triggerDistance)
        .Field("_minionType", &MinionLookDirectionSetter::_minionType);
}

namespace {
const engine::TypeRegistrar<MinionLookDirectionSetter> registrar("MinionLookDirectionSetter");
}

}  // namespace vexa
