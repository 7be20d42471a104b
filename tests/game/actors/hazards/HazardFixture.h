// A game scene for the hazards: the combat fixture's pools and damage numbers, a unit kind with an authored health,
// an attacker component, and the targets of a loaded hazard scene brought to life by name.
#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/Unit.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {

class HazardTestUnit : public Unit {
public:
    int maxHealth = 100;
    int MaxHealth() const override { return maxHealth; }
    static void Reflect(engine::TypeBuilder<HazardTestUnit>& t);
};

// An agent as far as its laser needs it: a component that answers for its hits.
class HazardTestAttacker : public engine::Component, public IAttackInfoProvider {
public:
    int damage = 25;
    int Damage() const override { return damage; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return &transform(); }
    static void Reflect(engine::TypeBuilder<HazardTestAttacker>& t);
};

class HazardFixture : public TargetFixture {
protected:
    // Loads the scene and fills `scene`; false (and a failed test) when it does not load.
    bool LoadHazards(const std::string& text);
    // The object of that name anywhere in the loaded scene; null (and a failed test) when there is none.
    engine::SceneObject* Find(const std::string& name) const;
    // The target on the named object, at full health and active.
    Target* Live(const std::string& name) const;
    // Runs `seconds` of game time in frames of one physics step each.
    void Run(double seconds);

    engine::Scene* scene = nullptr;
};

}  // namespace vexa::test
