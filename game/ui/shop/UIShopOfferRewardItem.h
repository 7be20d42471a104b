// `UIShopOfferRewardItem`: one reward of a skin offer: the currency's icon and its amount; rewards fly from the
// icon when claimed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class UIShopOfferRewardItem : public engine::Component {
public:
    void Setup(CurrencyType type, int amount);
    engine::Vector3 OfferPosition() const;

    const SpriteRef& iconName() const { return _iconName; }
    std::string offerText() const;

    static void Reflect(engine::TypeBuilder<UIShopOfferRewardItem>& t);

private:
    engine::Ref<engine::Image> _offerImage;
    engine::Ref<engine::Text> _offerText;
    SpriteRef _iconName;
};

}  // namespace vexa
