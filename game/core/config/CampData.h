// `CampData`: one camp tier: its health, the templates a camp of it is made from, and the unit groups it may spawn.
#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/core/config/CampSpawns.h"
#include "game/core/config/CampTier.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class CampData : public engine::DataAsset {
public:
    CampTier CampType() const { return _campType; }
    int Health() const { return _health; }
    const std::vector<engine::Ref<engine::Template>>& Variants() const { return _variants; }
    // One of the groups, drawn uniformly; null when the camp has none.
    const CampSpawns* GetUnitsToSpawn() const;

    static void Reflect(engine::TypeBuilder<CampData>& t);

private:
    CampTier _campType = CampTier::Undefined;
    int _health = 0;
    std::vector<CampSpawns> _groups;
    std::vector<engine::Ref<engine::Template>> _variants;
};

}  // namespace vexa
