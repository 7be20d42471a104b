/*
 * Fills one loot cell by storing its icon reference and writing its amount label.
 */
#include "game/actors/ui/UILootDisplayCell.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UILootDisplayCell::Setup(const SpriteRef& icon, int amount) {
    _iconName = icon;
    // An amount of 25 reads "25x"; a cell without a label still keeps its icon.
    if (engine::Text* label = _amountLabel.Get()) label->SetText(std::to_string(amount) + "x");
}

void UILootDisplayCell::Reflect(engine::TypeBuilder<UILootDisplayCell>& t) {
    t.Field("_icon", &UILootDisplayCell::_icon).Field("_amountLabel", &UILootDisplayCell::_amountLabel);
}

namespace {
const engine::TypeRegistrar<UILootDisplayCell> registrar("UILootDisplayCell");
}

}  // namespace vexa
