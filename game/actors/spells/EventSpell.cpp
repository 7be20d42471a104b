/*
 * Triggers events set up on the caster instead of dealing damage itself. `Init` first stores the
 * hit, since `Caster` takes the transform from it, and then commits.
 */
#include "game/actors/spells/EventSpell.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/spells/SpellCastEvent.h"

namespace vexa {

void EventSpell::Init(const IAttackInfoProvider& attack, engine::LayerMask layers) {
    Spell::Init(attack, layers);
    CommitSpell();
}

void EventSpell::CommitSpell() {
    engine::Transform* caster = Caster();
    if (caster == nullptr) return;
    for (const SpellCastEvent* event : caster->sceneObject().GetComponents<SpellCastEvent>()) {
        // Several components may share a stage, and each match fires. The defaults differ, 0 here
        // and 1 on the event, so untouched values do not match.
        if (event->Stage() == _eventStage) event->OnSpellCast();
    }
}

void EventSpell::Reflect(engine::TypeBuilder<EventSpell>& t) {
    t.Base<Spell>().Field("_eventStage", &EventSpell::_eventStage);
}

namespace {
const engine::TypeRegistrar<EventSpell> registrar("EventSpell");
}

}  // namespace vexa
