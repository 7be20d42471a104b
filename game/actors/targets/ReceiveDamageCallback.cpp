/*
 * Subscribes to the receiver's `DamageReceived` in `Awake` and hands hits to the derived class's
 * `OnDamageReceived` until `OnDestroy` drops the subscription.
 */
#include "game/actors/targets/ReceiveDamageCallback.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/IDamageReceiver.h"

namespace vexa {

void ReceiveDamageCallback::Awake() {
    Init();
}

void ReceiveDamageCallback::Init() {
    IDamageReceiver* found = GetComponent<IDamageReceiver>();
    receiver = found;
    if (found == nullptr) {
        engine::Object::Destroy(this);
        return;
    }
    // The lambda captures `this`, so the subscription must not outlive the component; `OnDestroy`
    // resets it.
    _subscription =
        found->DamageReceived.Subscribe([this](const IAttackInfoProvider& attack) { OnDamageReceived(attack); });
}

void ReceiveDamageCallback::OnDestroy() {
    _subscription.Reset();
    receiver.Reset();
}

void ReceiveDamageCallback::Reflect(engine::TypeBuilder<ReceiveDamageCallback>&) {}

namespace {
const engine::TypeRegistrar<ReceiveDamageCallback> registrar("ReceiveDamageCallback");
}

}  // namespace vexa
