// `HapticOnProjectileHit`: a haptic pulse when the projectile beside it ends close enough to the player.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/vfx/HapticStrength.h"

namespace vexa {

class Projectile;

class HapticOnProjectileHit : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<HapticOnProjectileHit>& t);

private:
    void OnHit();

    engine::Ref<Projectile> _projectile;
    float _distanceToPlayerThreshold = 10.0f;
    HapticStrength _hapticStrength = HapticStrength::Low;
};

}  // namespace vexa
