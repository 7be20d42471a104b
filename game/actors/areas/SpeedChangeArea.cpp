/*
 * Slows or speeds up targets in a zone, using two levels of counting. Each area counts a target's
 * colliders in `_held`, and the static map counts how many areas hold that target. The multiplier
 * is set when the map count goes from 0 to 1 and reset when it returns to 0. Exit, death and
 * disabling all have to take the target out of both, and detach the death handler as well.
 */
#include "game/actors/areas/SpeedChangeArea.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/IMovementProvider.h"
#include "game/actors/targets/Target.h"

namespace vexa {

std::map<SpeedChangeArea::Key, SpeedChangeArea::Affected> SpeedChangeArea::_globalAffectedTargets;

namespace {
IMovementProvider* MovementOf(const Target& target) {
    return target.sceneObject().GetComponent<IMovementProvider>();
}
const engine::ProcessReset reset{[] { SpeedChangeArea::ResetForTests(); }};
}  // namespace

SpeedChangeArea::Key SpeedChangeArea::KeyOf(const Target& target) {
    // Pairing slot with generation keeps targets that differ in either one apart, and the key is
    // plain numbers, so it does not depend on the target's address.
    return {target.handle().slot, target.handle().generation};
}

int SpeedChangeArea::AffectedCount(const Target& target) {
    auto it = _globalAffectedTargets.find(KeyOf(target));
    return it != _globalAffectedTargets.end() ? it->second.count : 0;
}

SpeedChangeArea::Held* SpeedChangeArea::FindHeld(const Target& target) {
    for (Held& h : _held) {
        if (h.target.Get() == &target) return &h;
    }
    return nullptr;
}

void SpeedChangeArea::OnTriggerEnter(engine::Collider& other) {
    if (!_layersToTarget.Contains(other.sceneObject().layer())) return;
    Target* target = other.sceneObject().GetComponent<Target>();
    if (target == nullptr || !target->IsAlive() || !target->IsActive()) return;
    // Further colliders raise only this area's own count; the shared count and the death
    // subscription belong to the first one.
    if (Held* held = FindHeld(*target)) {
        ++held->colliders;
        return;
    }
    _held.push_back(Held{engine::Ref<Target>(target), 1});
    target->Died.Add(this, &SpeedChangeArea::OnTargetDied);
    auto [it, added] = _globalAffectedTargets.try_emplace(KeyOf(*target), Affected{engine::Ref<Target>(target), 0});
    // With area A at 0.5 and B at 0.8: entering A gives count 1 and speed 0.5, entering B gives 2
    // and keeps 0.5, leaving A gives 1 and still 0.5, leaving B gives 0 and resets.
    ++it->second.count;
    // A target already in another area keeps the multiplier of the one it entered first.
    if (it->second.count > 1) return;
    if (IMovementProvider* movement = MovementOf(*target)) movement->SetSpeedMultiplier(_speedMultiplier);
}

void SpeedChangeArea::OnTriggerExit(engine::Collider& other) {
    if (!_layersToTarget.Contains(other.sceneObject().layer())) return;
    Target* target = other.sceneObject().GetComponent<Target>();
    Held* held = target != nullptr ? FindHeld(*target) : nullptr;
    // No entry means the target was never accepted or has already died here. Otherwise the count
    // drops, and only the last collider goes on to Release.
    if (held == nullptr || --held->colliders > 0) return;
    Release(*target);
}

// Erasing from `_held` invalidates any Held pointer the caller got from FindHeld, so it must not
// be used after this call.
void SpeedChangeArea::Release(Target& target) {
    target.Died.Remove(this, &SpeedChangeArea::OnTargetDied);
    std::erase_if(_held, [&](const Held& h) { return h.target.Get() == &target; });
    Decrement(target);
}

void SpeedChangeArea::Decrement(Target& target) {
    auto it = _globalAffectedTargets.find(KeyOf(target));
    // The entry can be absent while an area still holds the target, for instance after
    // ResetForTests, which clears the map alone.
    if (it == _globalAffectedTargets.end()) return;
    if (--it->second.count > 0) return;
    Drop(target);
}

void SpeedChangeArea::Drop(Target& target) {
    _globalAffectedTargets.erase(KeyOf(target));
    if (IMovementProvider* movement = MovementOf(target)) movement->ResetSpeedMultiplier();
}

void SpeedChangeArea::OnTargetDied(Target& target) {
    target.Died.Remove(this, &SpeedChangeArea::OnTargetDied);
    std::erase_if(_held, [&](const Held& h) { return h.target.Get() == &target; });
    // Whatever the count: a dead target is out of every area.
    if (_globalAffectedTargets.contains(KeyOf(target))) Drop(target);
}

void SpeedChangeArea::OnDisable() {
    // Only the targets this area holds: one standing in another area alone keeps that area's slowdown.
    std::vector<Held> held = std::move(_held);
    _held.clear();
    for (const Held& h : held) {
        if (Target* target = h.target.Get()) {
            target->Died.Remove(this, &SpeedChangeArea::OnTargetDied);
            Decrement(*target);
        }
    }
    // A destroyed target can no longer be resolved to a key by the loop above, so its leftover
    // entry is swept out here, whichever area added it.
    std::erase_if(_globalAffectedTargets, [](const auto& entry) { return entry.second.target.Get() == nullptr; });
}

void SpeedChangeArea::ResetForTests() {
    _globalAffectedTargets.clear();
}

void SpeedChangeArea::Reflect(engine::TypeBuilder<SpeedChangeArea>& t) {
    t.Field("_speedMultiplier", &SpeedChangeArea::_speedMultiplier)
        .Field("_layersToTarget", &SpeedChangeArea::_layersToTarget);
}

namespace {
const engine::TypeRegistrar<SpeedChangeArea> registrar("SpeedChangeArea");
}

}  // namespace vexa
