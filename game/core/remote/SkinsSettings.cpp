/*
 * Parses the whole text, then checks each entry, and stores the list only when both steps pass.
 * One bad entry therefore rejects every skin, and `_error` names its index and field.
 */
#include "game/core/remote/SkinsSettings.h"

#include "game/core/remote/RemoteValueReader.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {
namespace {

// Rewards are granted to the player, so every pair must name a real currency and must not take any away.
engine::Result<void> Check(const std::vector<SkinSettings>& skins) {
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string where = "[" + std::to_string(i) + "]";
        if (!RemoteValueReader::IsMember(skins[i].type)) return engine::Fail(where + ".type: not a skin type");
        // This has to come before the loop below, which reads pair[0] without looking at the row's
        // size.
        if (auto rows = RemoteValueReader::CheckRows(skins[i].rewards, 2, {1}); !rows)
            return engine::Fail(where + ".rewards" + rows.error().message);
        for (const std::vector<int>& pair : skins[i].rewards) {
            if (!RemoteValueReader::IsMember(static_cast<CurrencyType>(pair[0])))
                return engine::Fail(where + ".rewards: " + std::to_string(pair[0]) + " is not a currency");
        }
    }
    return {};
}

}  // namespace

SkinsSettings::SkinsSettings(std::string_view json) {
    engine::Result<std::vector<SkinSettings>> read = RemoteValueReader::TryReadJson<std::vector<SkinSettings>>(json);
    if (read) {
        // A failed check becomes a failed read, so both kinds of failure leave through the branch
        // below with `_skins` still empty.
        if (auto checked = Check(*read); !checked) read = tl::unexpected(checked.error());
    }
    if (!read) {
        _error = read.error().message;
        return;
    }
    _skins = std::move(*read);
}

const SkinSettings* SkinsSettings::TryGetSkin(SkinType type) const {
    for (const SkinSettings& skin : _skins) {
        // The pointer is into `_skins`, so it must not outlive this object.
        if (skin.type == type) return &skin;
    }
    return nullptr;
}

}  // namespace vexa
