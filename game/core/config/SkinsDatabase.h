// `SkinsDatabase`: the player's default look per evolution index and every other skin.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/config/SkinData.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SkinsDatabase : public engine::DataAsset {
public:
    const std::vector<SkinData>& Skins() const { return _skins; }
    // The first skin of that type, or null.
    const SkinData* TryGetSkinByType(SkinType type) const;
    // The default skin at the evolution index clamped into the list. With no default skin authored it reports the
    // missing content once and gives an empty skin rather than reading past an empty list.
    const SkinData& GetDefaultSkin(int index) const;

    static void Reflect(engine::TypeBuilder<SkinsDatabase>& t);

private:
    std::vector<SkinData> _defaultSkin;
    std::vector<SkinData> _skins;
};

}  // namespace vexa
