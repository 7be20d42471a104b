/*
 * Exposes the spell attack's fields to reflection on top of those of `AttackData`. Two
 * registrations run at static construction: one for the type and one for the names of its cast
 * positions.
 */
#include "game/actors/attacks/SpellAttackData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SpellAttackData::Reflect(engine::TypeBuilder<SpellAttackData>& t) {
    t.Base<AttackData>()
        .Field("_spellType", &SpellAttackData::_spellType)
        .Field("_castPosition", &SpellAttackData::_castPosition)
        .Field("_layersToTarget", &SpellAttackData::_layersToTarget)
        .Field("_attachToTarget", &SpellAttackData::_attachToTarget);
}

namespace {
// Pairs each enumerator with its name by hand, so a value added to the enum needs an entry here
// too.
const engine::EnumRegistrar<SpellAttackData::CastPosition> castPositionRegistrar(
    "SpellAttackData.CastPosition",
    {{"Caster", SpellAttackData::CastPosition::Caster}, {"Target", SpellAttackData::CastPosition::Target}});
const engine::TypeRegistrar<SpellAttackData> registrar("SpellAttackData");
}  // namespace

}  // namespace vexa
