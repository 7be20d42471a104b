// `UnitMovementDataProvider`: the normal movement mixer, or the wounded one while the unit is at a quarter of its
// health or less.
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/animation/IMovementDataProvider.h"
#include "game/actors/targets/Unit.h"

namespace vexa {

class UnitMovementDataProvider : public IMovementDataProvider {
public:
    UnitMovementDataProvider(Unit& unit, const engine::LinearMixerTransition* normalTransition,
                             const engine::LinearMixerTransition* woundedTransition)
        : _unit(&unit), _normalTransition(normalTransition), _woundedTransition(woundedTransition) {}

    const engine::LinearMixerTransition* Transition() const override;

private:
    engine::Ref<Unit> _unit;
    const engine::LinearMixerTransition* _normalTransition;
    const engine::LinearMixerTransition* _woundedTransition;
};

}  // namespace vexa
