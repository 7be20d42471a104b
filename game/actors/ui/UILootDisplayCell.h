// One entry of a world loot display: a currency's icon and "{amount}x".
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class UILootDisplayCell : public engine::Component {
public:
    void Setup(const SpriteRef& icon, int amount);

    // Loot icons are sprite names, and no name finds a sprite yet: the cell keeps the name for the image.
    const SpriteRef& iconName() const { return _iconName; }
    engine::Image* icon() const { return _icon.Get(); }
    engine::Text* amountLabel() const { return _amountLabel.Get(); }

    static void Reflect(engine::TypeBuilder<UILootDisplayCell>& t);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _amountLabel;
    SpriteRef _iconName;
};

}  // namespace vexa
