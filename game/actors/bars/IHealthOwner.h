// `IHealthOwner`: what a health bar reads of the thing whose health it shows.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class IHealthOwner {
public:
    virtual ~IHealthOwner() = default;

    // Raised with the health change asked for, before clamping.
    engine::Event<int> HealthChanged;

    virtual int MaxHealth() const = 0;
    virtual int CurrentHealth() const = 0;
    virtual bool IsPoisoned() const = 0;
};

}  // namespace vexa
