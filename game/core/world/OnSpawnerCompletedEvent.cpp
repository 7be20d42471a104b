/*
 * Relays a spawner's completion to an authored event list in one of two ways. While enabled it
 * listens to the spawner's Complete event, which covers a completion during play. Start covers a
 * spawner whose stored flag is already set: it runs the list at once and disables the component.
 */
#include "game/core/world/OnSpawnerCompletedEvent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/world/Spawner.h"

namespace vexa {

void OnSpawnerCompletedEvent::OnEnable() {
    // A missing spawner is passed over silently here, since Start logs it.
    if (Spawner* spawner = _spawner.Get()) spawner->Complete.Add(this, &OnSpawnerCompletedEvent::OnComplete);
}

void OnSpawnerCompletedEvent::Start() {
    Spawner* spawner = _spawner.Get();
    if (spawner == nullptr) {
        engine::Log::Error("OnSpawnerCompletedEvent " + sceneObject().name() + " has no _spawner to follow.", this);
        return;
    }
    // Done at an earlier game start: its events run once, now.
    if (!spawner->IsComplete()) return;
    _onComplete.Invoke();
    SetEnabled(false);
}

void OnSpawnerCompletedEvent::OnDisable() {
    if (Spawner* spawner = _spawner.Get()) spawner->Complete.Remove(this, &OnSpawnerCompletedEvent::OnComplete);
}

void OnSpawnerCompletedEvent::OnComplete(Spawner&) {
    _onComplete.Invoke();
}

void OnSpawnerCompletedEvent::Reflect(engine::TypeBuilder<OnSpawnerCompletedEvent>& t) {
    t.Field("_spawner", &OnSpawnerCompletedEvent::_spawner).Field("_onComplete", &OnSpawnerCompletedEvent::_onComplete);
}

namespace {
const engine::TypeRegistrar<OnSpawnerCompletedEvent> registrar("OnSpawnerCompletedEvent");
}

}  // namespace vexa
