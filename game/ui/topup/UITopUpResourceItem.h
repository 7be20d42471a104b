// `UITopUpResourceItem`: one resource figure of a top-up row: the resource's icon and an amount.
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

class UITopUpResourceItem : public engine::Component {
public:
    void Setup(CurrencyType type, const std::string& amountText);
    void SetLabelColor(const engine::Color& color);
    // Where icons that leave this item start.
    engine::Vector3 GetResourcePosition() const;

    const SpriteRef& iconName() const { return _iconName; }
    std::string amountText() const;
    engine::Color labelColor() const;

    static void Reflect(engine::TypeBuilder<UITopUpResourceItem>& t);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _amountLabel;
    SpriteRef _iconName;
};

}  // namespace vexa
