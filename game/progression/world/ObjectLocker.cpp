/*
 * Takes a locker from registration to its single opening. Awake enters it in the registry, and
 * Init prepares it, then either unlocks it or fires _beforeCompletion and listens. Later events
 * reach CheckToUnlock, which tests the condition again.
 */
#include "game/progression/world/ObjectLocker.h"

#include "engine/reflect/Reflect.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void ObjectLocker::Init() {
    // Must come before IsCompleted, which may read what is looked up here.
    Prepare();
    if (IsCompleted()) {
        Unlock();
        return;
    }
    _beforeCompletion.Invoke();
    // A second Init must not listen twice.
    Unsubscribe();
    Subscribe();
}

void ObjectLocker::Unlock() {
    if (completed) return;
    // Set before the event fires, so a handler that calls Unlock again returns at once.
    completed = true;
    _afterCompletion.Invoke();
}

void ObjectLocker::CheckToUnlock() {
    if (IsCompleted()) Unlock();
}

void ObjectLocker::Awake() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->RegisterObjectLocker(this);
}

void ObjectLocker::OnDestroy() {
    Unsubscribe();
}

void ObjectLocker::Reflect(engine::TypeBuilder<ObjectLocker>& t) {
    t.Field("_beforeCompletion", &ObjectLocker::_beforeCompletion)
        .Field("_afterCompletion", &ObjectLocker::_afterCompletion)
        .Method("Unlock", &ObjectLocker::Unlock)
        .Method("CheckToUnlock", &ObjectLocker::CheckToUnlock);
}

namespace {
const engine::TypeRegistrar<ObjectLocker> registrar("ObjectLocker");
}

}  // namespace vexa
