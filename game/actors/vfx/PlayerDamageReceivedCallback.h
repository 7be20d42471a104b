// `PlayerDamageReceivedCallback`: runs an authored event list on every hit the level's player takes while enabled
// (the player it sits on, when the level has none yet).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class IAttackInfoProvider;
class Player;

class PlayerDamageReceivedCallback : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<PlayerDamageReceivedCallback>& t);

private:
    void OnDamageReceived(const IAttackInfoProvider& attack);

    engine::EventList _damageReceiveCallback;
    // The player listened to, so the disable leaves the same one.
    engine::Ref<Player> _player;
};

}  // namespace vexa
