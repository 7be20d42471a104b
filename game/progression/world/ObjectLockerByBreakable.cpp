/*
 * Opens a locker when its breakable is destroyed: Prepare finds the breakable by id, and its Broke
 * event leads to a new check of the condition.
 */
#include "game/progression/world/ObjectLockerByBreakable.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void ObjectLockerByBreakable::Prepare() {
    // Takes the handler off the old breakable while the ref still leads to it; after the lookup it
    // could be out of reach.
    Unsubscribe();
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    _targetBreakable =
        engine::Ref<BreakableObject>(registry != nullptr ? registry->GetBreakableWithId(_objectId) : nullptr);
}

bool ObjectLockerByBreakable::IsCompleted() {
    if (completed) return true;
    const BreakableObject* breakable = _targetBreakable.Get();
    // An empty ref counts as done, so Init opens the locker instead of waiting for an event that
    // can't come.
    return breakable == nullptr || breakable->IsDestroyed();
}

void ObjectLockerByBreakable::Subscribe() {
    if (BreakableObject* breakable = _targetBreakable.Get())
        breakable->Broke.Add(this, &ObjectLockerByBreakable::OnBroke);
}

void ObjectLockerByBreakable::Unsubscribe() {
    if (BreakableObject* breakable = _targetBreakable.Get())
        breakable->Broke.Remove(this, &ObjectLockerByBreakable::OnBroke);
}

void ObjectLockerByBreakable::OnBroke(BreakableObject&) {
    // The condition is read again, so IsDestroyed has to be true by the time Broke fires.
    CheckToUnlock();
}

void ObjectLockerByBreakable::Reflect(engine::TypeBuilder<ObjectLockerByBreakable>& t) {
    t.Base<ObjectLocker>().Field("_objectId", &ObjectLockerByBreakable::_objectId);
}

namespace {
const engine::TypeRegistrar<ObjectLockerByBreakable> registrar("ObjectLockerByBreakable");
}

}  // namespace vexa
