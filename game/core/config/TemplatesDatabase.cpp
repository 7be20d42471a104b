/*
 * Answers each lookup by kind from its own map through `ConfigLookup`, and describes those maps to
 * reflection.
 */
#include "game/core/config/TemplatesDatabase.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

engine::Template* TemplatesDatabase::GetProjectile(ProjectileType type) const {
    return ConfigLookup::Find(_projectiles, type);
}

engine::Template* TemplatesDatabase::GetPoolableVfx(VFX vfx) const {
    return ConfigLookup::Find(_poolableVfx, vfx);
}

engine::Template* TemplatesDatabase::GetSpell(SpellType type) const {
    return ConfigLookup::Find(_spells, type);
}

// The quoted names are plain strings, so renaming a member leaves them as they are.
void TemplatesDatabase::Reflect(engine::TypeBuilder<TemplatesDatabase>& t) {
    t.Field("_projectiles", &TemplatesDatabase::_projectiles)
        .Field("_poolableVfx", &TemplatesDatabase::_poolableVfx)
        .Field("_spells", &TemplatesDatabase::_spells);
}

namespace {
// Constructing this object registers the type during static initialization; no other code here has
// to call it.
const engine::TypeRegistrar<TemplatesDatabase> registrar("TemplatesDatabase");
}

}  // namespace vexa
