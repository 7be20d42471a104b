// A gate between the base and the loaded raid: the player walking into it is taken to the other side's spawn point,
// as he is (health, wallet and squad go with him: a squad that follows him lands in the fan behind him). It stays
// shut while no raid is loaded, and while an encounter runs that the player may not walk away from.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/level/LocationType.h"

namespace engine {
class Collider;
}

namespace vexa {

class RaidGate : public engine::Component {
public:
    // Whether the player may go now, and takes him; false when he stays.
    bool TryTravel();
    // The same for any side: the HUD's transition buttons go through it too.
    static bool Travel(LocationType destination);
    LocationType Destination() const { return _destination; }
    void SetDestination(LocationType destination) { _destination = destination; }

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<RaidGate>& t);

private:
    LocationType _destination = LocationType::Raid;
};

}  // namespace vexa
