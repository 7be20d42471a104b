// `TemplatesDatabase`: the templates of projectiles, pooled particle effects and spells by kind. Held as object
// templates until the projectile, effect and spell components exist.
#pragma once

#include <map>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/core/types/ProjectileType.h"
#include "game/core/types/SpellType.h"
#include "game/core/types/VFX.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class TemplatesDatabase : public engine::DataAsset {
public:
    // Null when the kind has none.
    engine::Template* GetProjectile(ProjectileType type) const;
    engine::Template* GetPoolableVfx(VFX vfx) const;
    engine::Template* GetSpell(SpellType type) const;

    static void Reflect(engine::TypeBuilder<TemplatesDatabase>& t);

private:
    std::map<ProjectileType, engine::Ref<engine::Template>> _projectiles;
    std::map<VFX, engine::Ref<engine::Template>> _poolableVfx;
    std::map<SpellType, engine::Ref<engine::Template>> _spells;
};

}  // namespace vexa
