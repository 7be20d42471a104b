// `SkinsSettings`: the skin rewards read from one remote JSON text (an array of {"type", "rewards"}). A text that
// does not read gives no skins and says why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/remote/SkinSettings.h"

namespace vexa {

class SkinsSettings {
public:
    explicit SkinsSettings(std::string_view json);

    // The first entry of that skin, or null.
    const SkinSettings* TryGetSkin(SkinType type) const;
    const std::vector<SkinSettings>& Skins() const { return _skins; }
    // Why the text did not read; empty when it did.
    const std::string& Error() const { return _error; }

private:
    std::vector<SkinSettings> _skins;
    std::string _error;
};

}  // namespace vexa
