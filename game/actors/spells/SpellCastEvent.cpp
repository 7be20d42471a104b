/*
 * Exposes the stage number and the event list to reflection, so a caster's reactions can be set as
 * data.
 */
#include "game/actors/spells/SpellCastEvent.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SpellCastEvent::Reflect(engine::TypeBuilder<SpellCastEvent>& t) {
    t.Field("_stage", &SpellCastEvent::_stage).Field("_onSpellCast", &SpellCastEvent::_onSpellCast);
}

namespace {
const engine::TypeRegistrar<SpellCastEvent> registrar("SpellCastEvent");
}

}  // namespace vexa
