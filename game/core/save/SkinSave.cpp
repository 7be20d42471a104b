/*
 * Answers whether a skin is locked, unlocked or selected from an optional list and the current
 * selection. Selecting and unlocking are separate: neither changes the other's member.
 */
#include "game/core/save/SkinSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

bool SkinSave::IsSkinUnlocked(SkinType type) const {
    // Default needs no list entry, so it is unlocked even in a new record.
    if (type == SkinType::Default) return true;
    return _unlockedSkins.has_value() &&
           std::find(_unlockedSkins->begin(), _unlockedSkins->end(), type) != _unlockedSkins->end();
}

void SkinSave::SetSkinUnlocked(SkinType type) {
    // The list must exist before push_back; emplacing over an existing one would discard its
    // skins.
    if (!_unlockedSkins.has_value()) _unlockedSkins.emplace();
    _unlockedSkins->push_back(type);
}

int SkinSave::GetSkinState(SkinType type) const {
    // Selection is tested first, so a selected skin gives 2 even if it is not in the list.
    if (type == _selectedSkin) return 2;
    return IsSkinUnlocked(type) ? 1 : 0;
}

void SkinSave::Reflect(engine::TypeBuilder<SkinSave>& t) {
    t.Field("_unlockedSkins", &SkinSave::_unlockedSkins).Field("_selectedSkin", &SkinSave::_selectedSkin);
    t.Field("_dontAskToKeepSkin", &SkinSave::_dontAskToKeepSkin);
    // Public read-only properties: written (left out at their type defaults), never read.
    t.Property("SelectedSkin", &SkinSave::SelectedSkin);
    t.Property("DontAskToKeepSkin", &SkinSave::DontAskToKeepSkin);
}

namespace {
const engine::TypeRegistrar<SkinSave> registrar("SkinSave");
}

}  // namespace vexa
