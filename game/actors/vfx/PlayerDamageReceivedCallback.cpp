#include "game/actors/vfx/PlayerDamageReceivedCallback.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {

void PlayerDamageReceivedCallback::OnEnable() {
    ILevelServices* level = The::TryLevelServices();
    Player* player = level != nullptr ? level->Player() : nullptr;
    // Carried by the player himself, it is enabled while the level is still creating him, before the level knows
    // its player: then the player it sits on is that player.
    if (player == nullptr) player = GetComponentInParent<Player>(true);
    if (player == nullptr) return;
    player->DamageReceived.Add(this, &PlayerDamageReceivedCallback::OnDamageReceived);
    _player = player;
}

void PlayerDamageReceivedCallback::OnDisable() {
    if (Player* player = _player.Get())
        player->DamageReceived.Remove(this, &PlayerDamageReceivedCallback::OnDamageReceived);
    _player = nullptr;
}

void PlayerDamageReceivedCallback::OnDamageReceived(const IAttackInfoProvider&) {
    _damageReceiveCallback.Invoke();
}

void PlayerDamageReceivedCallback::Reflect(engine::TypeBuilder<PlayerDamageReceivedCallback>& t) {
    t.Field("_damageReceiveCallback", &PlayerDamageReceivedCallback::_damageReceiveCallback);
}

namespace {
const engine::TypeRegistrar<PlayerDamageReceivedCallback> registrar("PlayerDamageReceivedCallback");
}

}  // namespace vexa
