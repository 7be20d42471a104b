// `ReceiveDamageCallback`: the base of hit reactions (sounds, effects, blinks) that follow the damage receiver on
// their own object; one without a receiver beside it removes itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class IAttackInfoProvider;
class IDamageReceiver;

class ReceiveDamageCallback : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<ReceiveDamageCallback>& t);

protected:
    // Finds the receiver and follows its hits.
    virtual void Init();
    virtual void OnDamageReceived(const IAttackInfoProvider& attackInfo) = 0;

    // Null once the receiver is gone.
    IDamageReceiver* Receiver() const { return receiver.Get(); }

    engine::Ref<IDamageReceiver> receiver;

private:
    engine::Subscription _subscription;
};

}  // namespace vexa
