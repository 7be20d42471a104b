/*
 * Answers each reported hit with one blink, choosing the preset by whether the attack's damage is
 * exactly zero; without a blinker it does nothing.
 */
#include "game/actors/vfx/DamageBlinker.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/IDamageReceiver.h"
#include "game/core/vfx/Blinker.h"

namespace vexa {

void DamageBlinker::OnDamageReceived(const IAttackInfoProvider& attackInfo) {
    Blinker* blinker = _blinker.Get();
    if (blinker == nullptr) return;
    // The clear has to come before the new blink, or it would wipe out the flash this hit starts.
    // A missing receiver skips only the clear.
    if (IDamageReceiver* hit = Receiver(); hit != nullptr && !hit->CanReceiveDamage()) blinker->ClearBlink();
    const BlinkSettings settings =
        Blinker::GetSettings(attackInfo.Damage() == 0 ? BlinkType::ZeroDamage : BlinkType::Damage);
    blinker->Blink(&settings);
}

void DamageBlinker::Reflect(engine::TypeBuilder<DamageBlinker>& t) {
    t.Base<ReceiveDamageCallback>().Field("_blinker", &DamageBlinker::_blinker);
}

namespace {
const engine::TypeRegistrar<DamageBlinker> registrar("DamageBlinker");
}

}  // namespace vexa
