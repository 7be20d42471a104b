/*
 * Activates the referenced object on every reported hit and never deactivates it here, so whatever
 * ends the animation must also switch the object off before another hit can restart it.
 */
#include "game/actors/vfx/ReceiveDamageAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void ReceiveDamageAnim::OnDamageReceived(const IAttackInfoProvider&) {
    if (engine::SceneObject* anim = _damageAnim.Get()) anim->SetActive(true);
}

void ReceiveDamageAnim::Reflect(engine::TypeBuilder<ReceiveDamageAnim>& t) {
    t.Base<ReceiveDamageCallback>().Field("_damageAnim", &ReceiveDamageAnim::_damageAnim);
}

namespace {
const engine::TypeRegistrar<ReceiveDamageAnim> registrar("ReceiveDamageAnim");
}

}  // namespace vexa
