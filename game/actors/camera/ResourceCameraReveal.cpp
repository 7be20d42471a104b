/*
 * Blinks the target and nearby breakables that hold the wanted currency, then keeps the camera
 * there for the set time. The breakables are gathered on arrival, so the choice reflects their
 * state at that moment.
 */
#include "game/actors/camera/ResourceCameraReveal.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/loot/IBreakableObject.h"
#include "game/core/remote/Remote.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

ResourceCameraReveal::ResourceCameraReveal(engine::Transform* target, CurrencyType currencyType,
                                           float cameraStayDuration)
    : _cameraTarget(target), _cameraStayDuration(cameraStayDuration), _currencyType(currencyType) {}

std::vector<engine::Transform*> ResourceCameraReveal::BreakablesToBlink() const {
    std::vector<engine::Transform*> found;
    engine::Transform* target = CameraTarget();
    if (target == nullptr) return found;
    // The last argument is a layer mask, not a layer index: 1 << 13 is 8192, the bit for layer 13
    // alone.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(
             target->position(), Remote::ResourceCurrencyBlinkerRadius(), 1 << kBreakablesLayer)) {
        auto* breakable = collider->GetComponent<IBreakableObject>();
        if (breakable == nullptr || !breakable->IsViableTarget() || !breakable->HasLoot(_currencyType) ||
            !breakable->CanBeDamaged())
            continue;
        // Casts across from the interface to the component that implements it, so each breakable
        // found here has to be an engine::Component.
        found.push_back(&dynamic_cast<engine::Component*>(breakable)->transform());
    }
    return found;
}

engine::Routine ResourceCameraReveal::RevealObject(engine::VirtualCamera&) {
    for (engine::Transform* breakable : BreakablesToBlink())
        GameUtils::TryToBlink(breakable);
    GameUtils::TryToBlink(CameraTarget());
    co_await engine::WaitRealSeconds(_cameraStayDuration);
}

}  // namespace vexa
