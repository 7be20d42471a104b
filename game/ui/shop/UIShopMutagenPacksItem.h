// `UIShopMutagenPacksItem`: the row of mutagen packs.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/shop/UIShopMutagenItem.h"
#include "game/ui/shop/UIShopPacksItem.h"

namespace vexa {

// The mutagen version of a packs row, differing from the meat one only in its items and the remote
// list it reads.
class UIShopMutagenPacksItem : public UIShopPacksItem {
public:
    // Built afresh on each call; the caller does not own the items and must allow for null.
    std::vector<UIShopPackItem*> PackItems() const override;
    // May hold no list at all, which differs from an empty one.
    const std::optional<Remote::PackList>& Packs() const override { return Remote::ShopMutagenPacks(); }

    static void Reflect(engine::TypeBuilder<UIShopMutagenPacksItem>& t);

private:
    std::vector<engine::Ref<UIShopMutagenItem>> _mutagenItems;
};

}  // namespace vexa
