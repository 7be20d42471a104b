/*
 * Keeps a shop counter at the wallet's amount less what is held back in `reserve`. Reserve raises
 * the held amount and Release lowers it, and both set `dirty` to mark the text as out of date.
 * Refresh computes the text anew from the wallet, so no running total is kept here that could
 * drift from it.
 */
#include "game/ui/shop/UIShopCurrencyDisplay.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Extensions.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr const char* kNumberFormat = "0.#";
}

void UIShopCurrencyDisplay::Init(CurrencyType currencyType) {
    type = currencyType;
    UpdateValue(Extensions::KiloFormat(Currencies::Get(type), kNumberFormat));
    GameResources* resources = The::TryResources();
    const LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    _iconName = database != nullptr ? database->GetResourceIcon(type) : SpriteRef();
}

void UIShopCurrencyDisplay::Reserve(int amount) {
    reserve += amount;
    dirty = true;
}

void UIShopCurrencyDisplay::Release(int value, bool animate) {
    // Never below 0: releasing 150 with 100 held gives 0, where -50 would make the counter show 50
    // more than the wallet has.
    reserve = std::max(0, reserve - value);
    dirty = true;
    CurrencyDisplay<int>::Release(value, animate);
}

void UIShopCurrencyDisplay::Refresh() {
    // With 1500 in the wallet and 300 held, 1200 is what gets formatted.
    UpdateValue(Extensions::KiloFormat(Currencies::Get(type) - reserve, kNumberFormat));
}

void UIShopCurrencyDisplay::Reflect(engine::TypeBuilder<UIShopCurrencyDisplay>& t) {
    t.Field("_currencyText", &UIShopCurrencyDisplay::_currencyText)
        .Field("_icon", &UIShopCurrencyDisplay::_icon)
        .Field("_flyTransform", &UIShopCurrencyDisplay::_flyTransform)
        .Field("type", &UIShopCurrencyDisplay::type);
}

namespace {
const engine::TypeRegistrar<UIShopCurrencyDisplay> registrar("UIShopCurrencyDisplay");
}

}  // namespace vexa
