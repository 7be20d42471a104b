// `DummyTarget`: an inert target that can never die (a training dummy): every hit shows its number and is reported,
// and nothing else happens.
#pragma once

#include <limits>

#include "game/actors/targets/Target.h"

namespace vexa {

class DummyTarget : public Target {
public:
    int MaxHealth() const override { return std::numeric_limits<int>::max(); }
    bool IsAlive() const override { return true; }
    bool IsActive() const override { return true; }
    engine::Color DamageColor() const override;

    static void Reflect(engine::TypeBuilder<DummyTarget>& t);

protected:
    void OnDeath(const IAttackInfoProvider&) override {}
};

}  // namespace vexa
