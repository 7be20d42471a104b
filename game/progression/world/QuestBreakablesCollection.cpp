/*
 * Turns a list of breakables into one countable group. On waking it drops empty entries, registers
 * itself and places a reveal marker; on start it listens to each member, and each break is passed
 * on as `ObjectBroken`. Counts are worked out from the members on request, so no tally has to be
 * kept in step.
 */
#include "game/progression/world/QuestBreakablesCollection.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void QuestBreakablesCollection::Awake() {
    // Entries that are empty at this point are mistakes of setup, not broken objects. They must go
    // first: later an empty reference counts as broken, and the midpoint below is taken over this
    // list. Five entries with one empty give an `ObjectCount` of 4.
    std::erase_if(_breakableObjects,
                  [](const engine::Ref<BreakableObject>& member) { return member.Get() == nullptr; });
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Register<QuestBreakablesCollection>(this);
    // The marker is created as a child of this object and then moved to the midpoint, which is
    // computed only here and does not follow later changes.
    engine::SceneObject* marker = engine::SceneObject::Create(RevealTargetName, &transform());
    marker->transform().SetPosition(GameUtils::GetMidpoint(_breakableObjects));
    _revealTarget = &marker->transform();
}

void QuestBreakablesCollection::Start() {
    for (const auto& member : _breakableObjects) {
        if (BreakableObject* breakable = member.Get())
            breakable->Broke.Add(this, &QuestBreakablesCollection::OnObjectBroken);
    }
}

void QuestBreakablesCollection::OnDestroy() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Unregister<QuestBreakablesCollection>(this);
    // Mirrors `Start`; members that are already gone are skipped.
    for (const auto& member : _breakableObjects) {
        if (BreakableObject* breakable = member.Get())
            breakable->Broke.Remove(this, &QuestBreakablesCollection::OnObjectBroken);
    }
}

void QuestBreakablesCollection::OnObjectBroken(BreakableObject& breakable) {
    // Detaches from the member first, so one breakable reports at most one break to the group.
    breakable.Broke.Remove(this, &QuestBreakablesCollection::OnObjectBroken);
    ObjectBroken.Raise();
}

int QuestBreakablesCollection::GetBrokenObjectsCount() const {
    return static_cast<int>(std::count_if(_breakableObjects.begin(), _breakableObjects.end(), [](const auto& member) {
        const BreakableObject* breakable = member.Get();
        // With four members, one gone and one reporting itself destroyed, the count is 2. The list
        // is not shortened after `Awake`, so the count can reach `ObjectCount`.
        return breakable == nullptr || breakable->IsDestroyed();
    }));
}

void QuestBreakablesCollection::BlinkBreakables() const {
    for (const auto& member : _breakableObjects) {
        BreakableObject* breakable = member.Get();
        if (breakable != nullptr && !breakable->IsDestroyed()) GameUtils::TryToBlink(&breakable->transform(), nullptr);
    }
}

std::vector<engine::Transform*> QuestBreakablesCollection::GetTargetTransforms() const {
    std::vector<engine::Transform*> out;
    for (const auto& member : _breakableObjects) {
        if (BreakableObject* breakable = member.Get()) out.push_back(&breakable->transform());
    }
    return out;
}

void QuestBreakablesCollection::Reflect(engine::TypeBuilder<QuestBreakablesCollection>& t) {
    t.Field("_breakablesCollectionId", &QuestBreakablesCollection::_breakablesCollectionId)
        .Field("_breakableObjects", &QuestBreakablesCollection::_breakableObjects);
}

namespace {
const engine::TypeRegistrar<QuestBreakablesCollection> registrar("QuestBreakablesCollection");
}

}  // namespace vexa
