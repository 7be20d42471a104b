/*
 * Keeps a list of targets, one element for each Add, and answers whether one of them is viable or
 * active. Add also subscribes to the target's death, which takes out all its elements through
 * OnDied. That handler captures this tracker, so the destructor has to unsubscribe through Clear.
 * The viability queries pass over references that have become null, while Count and Empty still
 * include them.
 */
#include "game/actors/player/ShootableTargetTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/actors/targets/ShootableTarget.h"
#include "game/actors/targets/Target.h"

namespace vexa {

ShootableTargetTracker::~ShootableTargetTracker() {
    Clear();
}

Target* ShootableTargetTracker::TargetOf(const engine::Collider& collider) {
    const ShootableTarget* shootable = collider.sceneObject().GetComponent<ShootableTarget>();
    return shootable != nullptr ? shootable->Target() : nullptr;
}

void ShootableTargetTracker::Add(Target& target) {
    _targets.emplace_back(&target);
    target.Died.Add(this, [this](Target& dead) { OnDied(dead); });
}

void ShootableTargetTracker::Remove(Target& target) {
    const auto it = std::find_if(_targets.begin(), _targets.end(),
                                 [&target](const engine::Ref<Target>& t) { return t.Get() == &target; });
    if (it == _targets.end()) return;
    target.Died.Remove(this);
    _targets.erase(it);
}

void ShootableTargetTracker::OnDied(Target& target) {
    // Remove takes out one element at a time, so a target listed for three colliders needs three
    // rounds.
    while (std::any_of(_targets.begin(), _targets.end(),
                       [&target](const engine::Ref<Target>& t) { return t.Get() == &target; }))
        Remove(target);
}

void ShootableTargetTracker::Clear() {
    // Unsubscribing comes before the list is emptied, because the list is the tracker's record of
    // which targets hold its handler.
    for (const engine::Ref<Target>& ref : _targets)
        if (Target* target = ref.Get()) target->Died.Remove(this);
    _targets.clear();
}

bool ShootableTargetTracker::Empty() const {
    return _targets.empty();
}

bool ShootableTargetTracker::AnyViable() const {
    return std::any_of(_targets.begin(), _targets.end(), [](const engine::Ref<Target>& ref) {
        const Target* target = ref.Get();
        return target != nullptr && target->IsViableTarget();
    });
}

bool ShootableTargetTracker::AnyActive() const {
    return std::any_of(_targets.begin(), _targets.end(), [](const engine::Ref<Target>& ref) {
        const Target* target = ref.Get();
        return target != nullptr && target->IsActive();
    });
}

int ShootableTargetTracker::Count() const {
    return static_cast<int>(_targets.size());
}

}  // namespace vexa
