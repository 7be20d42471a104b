/*
 * Compares the unit's current health with its maximum on each call and picks a mixer.
 */
#include "game/actors/player/UnitMovementDataProvider.h"

namespace vexa {

const engine::LinearMixerTransition* UnitMovementDataProvider::Transition() const {
    const Unit* unit = _unit.Get();
    // Without a positive maximum there is no share to compute, so the normal mixer is used.
    if (unit == nullptr || unit->MaxHealth() <= 0) return _normalTransition;
    const double share = static_cast<double>(unit->CurrentHealth()) / static_cast<double>(unit->MaxHealth());
    return share <= 0.25 ? _woundedTransition : _normalTransition;
}

}  // namespace vexa
