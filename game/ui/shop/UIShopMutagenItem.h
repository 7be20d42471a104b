// `UIShopMutagenItem`: a pack of mutagen for gems.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/shop/UIShopPackItem.h"

namespace vexa {

class UIShopMutagenItem : public UIShopPackItem {
public:
    CurrencyType Currency() const override { return CurrencyType::Mutagen; }

    static void Reflect(engine::TypeBuilder<UIShopMutagenItem>& t);
};

}  // namespace vexa
