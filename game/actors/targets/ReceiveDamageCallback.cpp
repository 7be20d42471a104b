#include "game/actors/targets/ReceiveDamageCallback.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/IDamageReceiver.h"

namespace vexa {

void ReceiveDamageCallback::Awake() {
    Init();
}

void ReceiveDamageCallback::Init() {
    receiver = GetComponent<IDamageReceiver>();
    if (receiver == nullptr) {
        engine::Object::Destroy(this);
        return;
    }
    _subscription =
        receiver->DamageReceived.Subscribe([this](const IAttackInfoProvider& attack) { OnDamageReceived(attack); });
}

void ReceiveDamageCallback::OnDestroy() {
    _subscription.Reset();
    receiver = nullptr;
}

void ReceiveDamageCallback::Reflect(engine::TypeBuilder<ReceiveDamageCallback>&) {}

namespace {
const engine::TypeRegistrar<ReceiveDamageCallback> registrar("ReceiveDamageCallback");
}

}  // namespace vexa
