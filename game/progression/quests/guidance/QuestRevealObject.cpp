/*
 * Enters itself in the world object registry on Awake and leaves it on OnDestroy, so that a reveal
 * can find it there, ask where to look and then run its reveal routine.
 */
#include "game/progression/quests/guidance/QuestRevealObject.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<QuestRevealObject> registrar("QuestRevealObject");
}  // namespace

engine::Transform* QuestRevealObject::RevealTarget() const {
    engine::Transform* target = _revealTarget.Get();
    // With no target set, or one that has been destroyed, the object's own transform is looked at.
    return target != nullptr ? target : &transform();
}

engine::Routine QuestRevealObject::Reveal() {
    _onRevealEvent.Invoke();
    // The events are invoked before the first suspension, so what they start runs during the
    // delay.
    co_await engine::WaitSeconds(_onRevealDelay);
}

void QuestRevealObject::Awake() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<QuestRevealObject>(this);
}

void QuestRevealObject::OnDestroy() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<QuestRevealObject>(this);
}

void QuestRevealObject::Reflect(engine::TypeBuilder<QuestRevealObject>& t) {
    t.Field("_onRevealEvent", &QuestRevealObject::_onRevealEvent)
        .Field("_onRevealDelay", &QuestRevealObject::_onRevealDelay)
        .Field("_revealTarget", &QuestRevealObject::_revealTarget)
        .Field("_id", &QuestRevealObject::_id);
}

}  // namespace vexa
