// `ReceiveDamageAnim`: a hit reaction that switches on an authored object (a hit animation that plays when shown).
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/targets/ReceiveDamageCallback.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class ReceiveDamageAnim : public ReceiveDamageCallback {
public:
    static void Reflect(engine::TypeBuilder<ReceiveDamageAnim>& t);

protected:
    void OnDamageReceived(const IAttackInfoProvider& attackInfo) override;

private:
    engine::Ref<engine::SceneObject> _damageAnim;
};

}  // namespace vexa
