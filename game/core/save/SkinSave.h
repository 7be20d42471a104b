// `SkinSave` (key "Skins_SAVE"): the unlocked skins (none, not an empty list, in a new record), the
// selected skin (Default: the evolution's default look) and the keep-skin question switch. Also written, never read:
// "SelectedSkin" (omitted when Default) and "DontAskToKeepSkin" (omitted when false). A new record is written as {}.
#pragma once

#include <optional>
#include <vector>

#include "game/core/types/SkinType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SkinSave {
public:
    SkinType SelectedSkin() const { return _selectedSkin; }
    void SelectSkin(SkinType skin) { _selectedSkin = skin; }
    bool DontAskToKeepSkin() const { return _dontAskToKeepSkin; }
    void SetDontAskToKeepSkin(bool value) { _dontAskToKeepSkin = value; }

    // Default always; any other skin when it is in the list (never while there is no list).
    bool IsSkinUnlocked(SkinType type) const;
    // Appends the type, creating the list when missing; no duplicate check.
    void SetSkinUnlocked(SkinType type);
    // 2 for the selected skin, else 1 when unlocked, else 0 (`SkinState` Selected, Unlocked, Locked).
    int GetSkinState(SkinType type) const;
    const std::optional<std::vector<SkinType>>& UnlockedSkins() const { return _unlockedSkins; }

    bool operator==(const SkinSave&) const = default;
    static void Reflect(engine::TypeBuilder<SkinSave>& t);

private:
    std::optional<std::vector<SkinType>> _unlockedSkins;  // null in a new record, so not written
    SkinType _selectedSkin = SkinType::Default;
    bool _dontAskToKeepSkin = false;
};

}  // namespace vexa
