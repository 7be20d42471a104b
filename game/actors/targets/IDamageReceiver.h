// `IDamageReceiver`: the thing a hit lands on, as hit reactions (sounds, effects, blinks) see it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace vexa {

class IAttackInfoProvider;

class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;

    engine::Event<const IAttackInfoProvider&> DamageReceived;

    virtual bool CanReceiveDamage() const = 0;
    // The point of the receiver's surface nearest `from`.
    virtual engine::Vector3 ClosestPoint(engine::Vector3 from) const = 0;
};

}  // namespace vexa
