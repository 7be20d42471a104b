// `SpawnSpell`: a spell that, as it is cast, makes its agents at free points of a ring around itself, beside the
// caster (a wave of helpers).
#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "game/actors/spells/Spell.h"

namespace vexa {

class SpawnSpell : public Spell {
public:
    static constexpr int MaxAttempts = 30;

    // Commits at once.
    void Init(const IAttackInfoProvider& attackInfoProvider, engine::LayerMask layersToTarget) override;
    void CommitSpell() override;

    static void Reflect(engine::TypeBuilder<SpawnSpell>& t);

private:
    std::vector<engine::Ref<engine::Template>> _agentsToSpawn;
    float _closestDistance = 0.0f;
    float _furthestDistance = 0.0f;
};

}  // namespace vexa
