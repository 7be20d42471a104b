// `EnemyStructure`: an enemy building the player's attacks can knock down; it has no tree, only its health and its
// collider, which it switches with its activity.
#pragma once

#include "game/actors/targets/DestructibleTarget.h"

namespace vexa {

class EnemyStructure : public DestructibleTarget {
public:
    EnemyStructure();

    int MaxHealth() const override { return _maxHealth; }
    void ToggleActive(bool active) override;

    static void Reflect(engine::TypeBuilder<EnemyStructure>& t);

private:
    int _maxHealth = 0;
};

}  // namespace vexa
