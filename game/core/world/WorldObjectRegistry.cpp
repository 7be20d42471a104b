/*
 * Holds components grouped by the type they were registered under, with separate maps for quest
 * breakables and points of interest and a list of object lockers. Registering under a type or as a
 * locker also raises a static event, so code can react to later arrivals, while Collect and
 * GetActiveSavables answer for those already present. Components are held through engine::Ref, and
 * lookups skip references that resolve to null.
 */
#include "game/core/world/WorldObjectRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/world/PointOfInterest.h"

namespace vexa {

engine::Event<std::type_index, engine::Component*> WorldObjectRegistry::ObjectRegistered;
engine::Event<engine::Component*> WorldObjectRegistry::ObjectLockerRegistered;

void WorldObjectRegistry::Awake() {
    _instance.Replace(this);
}

void WorldObjectRegistry::OnDestroy() {
    _objects.clear();
    _breakablesForQuest.clear();
    _pointsOfInterest.clear();
    _objectLockers.clear();
}

WorldObjectRegistry::Entry& WorldObjectRegistry::EntryFor(std::type_index type) {
    for (auto& e : _objects) {
        if (e.type == type) return e;
    }
    // The type info is looked up once and kept for the subclass test in Collect, which allows for
    // it being null.
    _objects.push_back(Entry{type, engine::TypeRegistry::Find(type), {}});
    return _objects.back();
}

void WorldObjectRegistry::RegisterAs(std::type_index type, engine::Component* component) {
    if (component == nullptr) return;
    // There is no duplicate check: a component registered twice is listed twice and needs two
    // calls to UnregisterAs.
    EntryFor(type).components.emplace_back(component);
    ObjectRegistered.Raise(type, component);
}

void WorldObjectRegistry::UnregisterAs(std::type_index type, engine::Component* component) {
    for (auto& e : _objects) {
        if (e.type != type) continue;
        auto it = std::find_if(e.components.begin(), e.components.end(),
                               [component](const auto& r) { return r.Get() == component; });
        if (it != e.components.end()) e.components.erase(it);
        return;
    }
}

std::vector<engine::Component*> WorldObjectRegistry::Collect(std::type_index type, bool includeChildClasses) {
    std::vector<engine::Component*> out;
    if (includeChildClasses) {
        const engine::TypeInfo* asked = engine::TypeRegistry::Find(type);
        for (auto& e : _objects) {
            // An exact match needs no type info, while a subclass match needs it on both sides.
            const bool derived = e.type == type || (asked != nullptr && e.info != nullptr && e.info->IsA(*asked));
            if (!derived) continue;
            for (auto& r : e.components) {
                if (engine::Component* c = r.Get()) out.push_back(c);
            }
        }
        if (!out.empty()) return out;
    }
    // A type not seen before gets its empty entry here, so even this lookup can change _objects.
    for (auto& r : EntryFor(type).components) {
        if (engine::Component* c = r.Get()) out.push_back(c);
    }
    return out;
}

void WorldObjectRegistry::RegisterObjectLocker(engine::Component* locker) {
    if (locker == nullptr) return;
    const bool present = std::any_of(_objectLockers.begin(), _objectLockers.end(),
                                     [locker](const auto& r) { return r.Get() == locker; });
    if (!present) _objectLockers.emplace_back(locker);
    // Raised even for a locker already listed, so a listener may hear of the same one more than
    // once.
    ObjectLockerRegistered.Raise(locker);
}

void WorldObjectRegistry::RegisterBreakableObjectWithId(UniqueWorldObjectId id, engine::Component* breakable) {
    // Only an earlier breakable that still resolves brings the warning; an id whose reference is
    // now null is taken over quietly.
    if (_breakablesForQuest.contains(id) && _breakablesForQuest[id].Get() != nullptr) {
        engine::Log::Warning("Two breakables carry the quest id " + std::to_string(static_cast<int>(id)) +
                                 "; the scene data should give each id once. The later one is used.",
                             breakable);
    }
    _breakablesForQuest[id] = engine::Ref<engine::Component>(breakable);
}

void WorldObjectRegistry::RegisterPointOfInterest(PointOfInterestId id, PointOfInterest* point) {
    // A second point with the same id replaces the first without a warning.
    _pointsOfInterest[id] = engine::Ref<PointOfInterest>(point);
}

PointOfInterest* WorldObjectRegistry::GetPointOfInterest(PointOfInterestId id) const {
    auto it = _pointsOfInterest.find(id);
    return it != _pointsOfInterest.end() ? it->second.Get() : nullptr;
}

std::vector<ISavable*> WorldObjectRegistry::GetActiveSavables() const {
    std::vector<ISavable*> out;
    for (const auto& e : _objects) {
        for (const auto& r : e.components) {
            // ISavable is a separate base beside Component, so this casts across; a null reference
            // or a component that is not savable gives null. One registered under two types
            // appears twice.
            if (auto* s = dynamic_cast<ISavable*>(r.Get())) out.push_back(s);
        }
    }
    return out;
}

namespace {
void ReflectRegistry(engine::TypeBuilder<WorldObjectRegistry>&) {}
const engine::TypeRegistrar<WorldObjectRegistry> registrar("WorldObjectRegistry", &ReflectRegistry);
const engine::ProcessReset reset{[] { WorldObjectRegistry::ResetForTests(); }};
}  // namespace

}  // namespace vexa
