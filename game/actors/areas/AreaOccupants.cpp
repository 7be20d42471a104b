/*
 * Keeps one entry per target with a count of its touching colliders, and treats that count as the
 * single sign of being inside. Enter and Exit move the count, a death forces it to zero, and the
 * queries skip entries at zero. Leaving never erases an entry; only RemoveLeft and Clear shrink
 * the list, so the owner has to call RemoveLeft between passes. The Died subscription lasts
 * exactly as long as the count is above zero.
 */
#include "game/actors/areas/AreaOccupants.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/actors/animation/IMovementProvider.h"
#include "game/actors/targets/Target.h"

namespace vexa {

AreaOccupants::~AreaOccupants() {
    Clear();
}

Target* AreaOccupants::TargetOn(engine::Collider& collider, engine::LayerMask layers) {
    if (!layers.Contains(collider.sceneObject().layer())) return nullptr;
    return collider.sceneObject().GetComponent<Target>();
}

void AreaOccupants::TouchOnly(engine::SceneObject& object, engine::LayerMask layers) {
    // The mask is inverted because colliders take the layers to ignore: with `layers` at binary
    // 0101, every bit except those two is excluded.
    for (engine::Collider* collider : object.GetComponents<engine::Collider>())
        collider->SetExcludeLayers(engine::LayerMask{~layers.value});
}

AreaOccupants::Entry* AreaOccupants::Inner(const Target& target) {
    for (Entry& e : entries_) {
        if (e.target.Get() == &target) return &e;
    }
    return nullptr;
}

bool AreaOccupants::Enter(Target& target, engine::Collider& collider) {
    Entry* entry = Inner(target);
    // A target with two colliders goes 1 (true), 2 (false) on the way in, then 1 and 0 on the way
    // out, and only the last step makes it leave.
    if (entry != nullptr && entry->colliders > 0) {
        ++entry->colliders;
        return false;
    }
    // An entry left at zero is reused, so a target that comes back before RemoveLeft is not listed
    // twice. Adding one may move the vector's storage, which invalidates Entry pointers taken
    // earlier.
    if (entry == nullptr) entry = &entries_.emplace_back(Entry{engine::Ref<Target>(&target), {}, 0});
    auto* movement = dynamic_cast<engine::Component*>(collider.sceneObject().GetComponent<IMovementProvider>());
    // Coming back restarts the clock of its time in the area.
    entry->info = BuffInfo{0.0f, engine::Ref<engine::Component>(movement)};
    entry->colliders = 1;
    target.Died.Add(this, &AreaOccupants::OnTargetDied);
    return true;
}

void AreaOccupants::Exit(Target& target) {
    Entry* entry = Inner(target);
    // After a death the count is already zero, so the exits of the body's remaining colliders are
    // ignored instead of driving it negative.
    if (entry == nullptr || entry->colliders <= 0) return;
    if (--entry->colliders == 0) Leave(*entry);
}

void AreaOccupants::OnTargetDied(Target& target) {
    Entry* entry = Inner(target);
    if (entry != nullptr && entry->colliders > 0) Leave(*entry);
}

// Ends the stay without erasing the entry, since callers such as Clear are still looping over
// `entries_`. The target may already be destroyed, in which case there is no event left to detach
// from.
void AreaOccupants::Leave(Entry& entry) {
    entry.colliders = 0;
    if (Target* target = entry.target.Get()) target->Died.Remove(this, &AreaOccupants::OnTargetDied);
}

void AreaOccupants::RemoveLeft() {
    std::erase_if(entries_, [](const Entry& e) { return e.colliders <= 0 || e.target.Get() == nullptr; });
}

void AreaOccupants::Clear() {
    for (Entry& e : entries_) {
        if (e.colliders > 0) Leave(e);
    }
    entries_.clear();
}

std::vector<engine::Ref<Target>> AreaOccupants::Inside() const {
    std::vector<engine::Ref<Target>> inside;
    for (const Entry& e : entries_) {
        if (e.colliders > 0 && e.target.Get() != nullptr) inside.push_back(e.target);
    }
    return inside;
}

int AreaOccupants::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return e.colliders > 0 && e.target.Get() != nullptr; }));
}

const BuffInfo* AreaOccupants::Find(const Target& target) const {
    for (const Entry& e : entries_) {
        if (e.colliders > 0 && e.target.Get() == &target) return &e.info;
    }
    return nullptr;
}

void AreaOccupants::AddTimeInside(float dt, float delay, const std::function<void(Target&)>& beyond) {
    // Walks a copy because `beyond` can kill targets, and looks each entry up again so that one
    // whose count fell to zero during an earlier call is skipped.
    for (const engine::Ref<Target>& ref : Inside()) {
        Target* target = ref.Get();
        Entry* entry = target != nullptr ? Inner(*target) : nullptr;
        if (entry == nullptr || entry->colliders <= 0) continue;
        entry->info.timeInArea += dt;
        // Strictly longer: with a delay of 1.0 and steps of 0.25, the fourth step reaches 1.0
        // without a call and the fifth, at 1.25, makes it.
        if (entry->info.timeInArea > delay) beyond(*target);
    }
}

}  // namespace vexa
