// `PlayerWeaponsInitializer`: a trigger sphere around the player, a little wider than the guns reach, that unfolds the
// guns while a live shootable target is inside and folds them otherwise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/ShootableTargetTracker.h"

namespace engine {
class SphereCollider;
}

namespace vexa {

class PlayerShootAction;

class PlayerWeaponsInitializer : public engine::Component {
public:
    // From the shoot action's Init: the sphere sees only the target layers and reaches range + the extra radius.
    void Init(PlayerShootAction& shootAction);
    bool IsInitialized() const { return isInitialized; }
    int TrackedCount() const { return _shootableTargets.Count(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<PlayerWeaponsInitializer>& t);

    bool isInitialized = false;

private:
    void ClearTargets() { _shootableTargets.Clear(); }

    engine::Ref<engine::SphereCollider> _trigger;
    float _triggerAdditionalRadius = 1.0f;
    engine::Ref<PlayerShootAction> _shootAction;
    ShootableTargetTracker _shootableTargets;
};

}  // namespace vexa
