/*
 * Shows one currency as an icon and an amount. Setup looks up the icon and writes the text; the
 * getters read back from the widgets, with a fallback where one is not set.
 */
#include "game/ui/topup/UITopUpResourceItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

void UITopUpResourceItem::Setup(CurrencyType type, const std::string& amountText) {
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // Assigned in either case, so when the loot database cannot be reached an item that is set up
    // again does not keep the icon of its former currency.
    _iconName = loot != nullptr ? loot->GetResourceIcon(type) : SpriteRef();
    if (engine::Text* label = _amountLabel.Get()) label->SetText(amountText);
}

void UITopUpResourceItem::SetLabelColor(const engine::Color& color) {
    if (engine::Text* label = _amountLabel.Get()) label->SetColor(color);
}

// Gives the icon's position when there is one, otherwise that of the item itself.
engine::Vector3 UITopUpResourceItem::GetResourcePosition() const {
    const engine::Image* icon = _icon.Get();
    return icon != nullptr ? icon->transform().position() : transform().position();
}

// The label holds the only copy of the text, so without a label this is empty even after Setup.
std::string UITopUpResourceItem::amountText() const {
    const engine::Text* label = _amountLabel.Get();
    return label != nullptr ? label->text() : std::string();
}

engine::Color UITopUpResourceItem::labelColor() const {
    const engine::Text* label = _amountLabel.Get();
    return label != nullptr ? label->color() : engine::Color::White();
}

void UITopUpResourceItem::Reflect(engine::TypeBuilder<UITopUpResourceItem>& t) {
    t.Field("_icon", &UITopUpResourceItem::_icon).Field("_amountLabel", &UITopUpResourceItem::_amountLabel);
}

namespace {
const engine::TypeRegistrar<UITopUpResourceItem> registrar("UITopUpResourceItem");
}

}  // namespace vexa
