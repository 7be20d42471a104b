/*
 * Serves skins from two separate lists: a search by type over one and a clamped index into the
 * other. Results point into those lists, so they must not be kept once the lists change.
 */
#include "game/core/config/SkinsDatabase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

const SkinData* SkinsDatabase::TryGetSkinByType(SkinType type) const {
    for (const SkinData& skin : _skins) {
        if (skin.SkinType() == type) return &skin;
    }
    return nullptr;
}

const SkinData& SkinsDatabase::GetDefaultSkin(int index) const {
    // Must come before the clamp: an empty list would make the upper bound -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (_defaultSkin.empty()) {
        // Static, so the returned reference stays valid after the call.
        static const SkinData empty;
        engine::Log::ErrorOnce(
            "SkinsDatabase: no default skin",
            "SkinsDatabase " + path() + " has no default skin; add one per evolution to _defaultSkin.", this);
        return empty;
    }
    const int last = static_cast<int>(_defaultSkin.size()) - 1;
    return _defaultSkin[static_cast<size_t>(std::clamp(index, 0, last))];
}

void SkinsDatabase::Reflect(engine::TypeBuilder<SkinsDatabase>& t) {
    t.Field("_defaultSkin", &SkinsDatabase::_defaultSkin).Field("_skins", &SkinsDatabase::_skins);
}

namespace {
const engine::TypeRegistrar<SkinsDatabase> registrar("SkinsDatabase");
}

}  // namespace vexa
