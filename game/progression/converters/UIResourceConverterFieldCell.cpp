/*
 * Shows one currency's icon and an amount with its colour. SetIcon and UpdateLabel write straight
 * to the two widgets, and the getters read the label back, so the cell keeps no copy of the
 * amount.
 */
#include "game/progression/converters/UIResourceConverterFieldCell.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/config/SpriteRefs.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIResourceConverterFieldCell> registrar("UIResourceConverterFieldCell");
}

// Only the loot's type is used; its amount goes through UpdateLabel. Without resources, a database
// or an icon widget, the current sprite stays.
void UIResourceConverterFieldCell::SetIcon(const Loot& loot) {
    GameResources* resources = The::TryResources();
    const LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    if (engine::Image* icon = _icon.Get(); icon != nullptr && database != nullptr)
        icon->SetSprite(SpriteRefs::Resolve(database->GetResourceIcon(loot.type)));
}

void UIResourceConverterFieldCell::UpdateLabel(int value, const engine::Color& color) {
    if (engine::Text* label = _amountLabel.Get()) {
        label->SetText(std::to_string(value));
        label->SetColor(color);
    }
}

// Without a label this gives an empty string, and amountColor gives white, so callers need no null
// check.
std::string UIResourceConverterFieldCell::amountText() const {
    const engine::Text* label = _amountLabel.Get();
    return label != nullptr ? label->text() : std::string();
}

engine::Color UIResourceConverterFieldCell::amountColor() const {
    const engine::Text* label = _amountLabel.Get();
    return label != nullptr ? label->color() : engine::Color::White();
}

void UIResourceConverterFieldCell::Reflect(engine::TypeBuilder<UIResourceConverterFieldCell>& t) {
    t.Field("_icon", &UIResourceConverterFieldCell::_icon)
        .Field("_amountLabel", &UIResourceConverterFieldCell::_amountLabel);
}

}  // namespace vexa
