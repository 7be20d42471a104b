// `EventSpell`: a spell that, as it is cast, fires the caster's spell-cast events of its stage.
#pragma once

#include "game/actors/spells/Spell.h"

namespace vexa {

class EventSpell : public Spell {
public:
    // Commits at once.
    void Init(const IAttackInfoProvider& attackInfoProvider, engine::LayerMask layersToTarget) override;
    void CommitSpell() override;

    static void Reflect(engine::TypeBuilder<EventSpell>& t);

private:
    int _eventStage = 0;
};

}  // namespace vexa
