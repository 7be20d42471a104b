// `ReceiveDamageEffect`: a hit reaction that puts a pooled effect where the hit met the receiver's surface and plays
// its sounds on it, with one more sound when the player dealt the hit.
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/targets/ReceiveDamageCallback.h"

namespace engine {
class Template;
}

namespace vexa {

class SoundEffect;

class ReceiveDamageEffect : public ReceiveDamageCallback {
public:
    static void Reflect(engine::TypeBuilder<ReceiveDamageEffect>& t);

protected:
    void OnDamageReceived(const IAttackInfoProvider& attackInfo) override;

private:
    // Content refers to templates whole; the pooled effect is the template's root.
    engine::Ref<engine::Template> _damageVfxTemplate;
    engine::Ref<SoundEffect> _damageSound;
    engine::Ref<SoundEffect> _damageSound2;
    engine::Ref<SoundEffect> _damageByPlayerSound;
};

}  // namespace vexa
