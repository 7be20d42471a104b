// `ReceiveDamageSound`: a hit reaction that plays its sounds where it stands on every hit, and a second set as well
// when the player dealt the hit.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/targets/ReceiveDamageCallback.h"

namespace vexa {

class SoundEffect;

class ReceiveDamageSound : public ReceiveDamageCallback {
public:
    static void Reflect(engine::TypeBuilder<ReceiveDamageSound>& t);

protected:
    void OnDamageReceived(const IAttackInfoProvider& attackInfo) override;

private:
    std::vector<engine::Ref<SoundEffect>> _sounds;
    std::vector<engine::Ref<SoundEffect>> _playerSounds;
};

}  // namespace vexa
