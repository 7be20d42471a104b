// `PlayerRocketWeapon`: a gun that fires one rocket from a single muzzle for the gear power's damage.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/PlayerBaseWeapon.h"

namespace engine {
class Transform;
}

namespace vexa {

class CannonShootEffects;

class PlayerRocketWeapon : public PlayerBaseWeapon {
public:
    // The damage of a shot at the current gear power.
    static int GetBaseDamage();

    static void Reflect(engine::TypeBuilder<PlayerRocketWeapon>& t);

protected:
    void CommitWeaponAttack() override;

private:
    engine::Ref<CannonShootEffects> _cannonShootEffects;
    engine::Ref<engine::Transform> _shootSpot;
};

}  // namespace vexa
