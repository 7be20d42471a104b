// `DamageBlinker`: a hit reaction that flashes the receiver's renderers, with the zero-damage preset for a refused
// hit; a hit that leaves the receiver out of combat clears any endless blink first.
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/targets/ReceiveDamageCallback.h"

namespace vexa {

class Blinker;

class DamageBlinker : public ReceiveDamageCallback {
public:
    static void Reflect(engine::TypeBuilder<DamageBlinker>& t);

protected:
    void OnDamageReceived(const IAttackInfoProvider& attackInfo) override;

private:
    engine::Ref<Blinker> _blinker;
};

}  // namespace vexa
