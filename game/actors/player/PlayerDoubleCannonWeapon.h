// `PlayerDoubleCannonWeapon`: a gun with two barrels that fire in turn, left on even shots and right on odd ones,
// for the gear power's damage.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/PlayerBaseWeapon.h"

namespace engine {
class Transform;
}

namespace vexa {

class CannonShootEffects;

class PlayerDoubleCannonWeapon : public PlayerBaseWeapon {
public:
    // The damage of a shot at the current gear power.
    static int GetBaseDamage();

    static void Reflect(engine::TypeBuilder<PlayerDoubleCannonWeapon>& t);

protected:
    void CommitWeaponAttack() override;

private:
    engine::Ref<CannonShootEffects> _cannonShootEffects;
    engine::Ref<engine::Transform> _leftCannon;
    engine::Ref<engine::Transform> _rightCannon;
};

}  // namespace vexa
