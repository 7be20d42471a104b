/*
 * Fills one counter row from the wallet and the loot database. Changes to the wallet or the
 * reserve only set the dirty flag; the text changes when Refresh runs, so several changes can
 * share one redraw.
 */
#include "game/ui/currencies/UICurrencyDisplay.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"

namespace vexa {

void UICurrencyDisplay::Init(CurrencyType currency, engine::RectTransform* viewportRect) {
    type = currency;
    _viewportRect = engine::Ref<engine::RectTransform>(viewportRect);
    UpdateValue(std::to_string(Currencies::Get(type)));
    GameResources* resources = The::TryResources();
    // Missing resources or a missing database leave the icon empty, while the count is still
    // shown.
    const LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    _iconName = database != nullptr ? database->GetResourceIcon(type) : SpriteRef();
}

void UICurrencyDisplay::ModifyCurrency(CurrencyType currency) {
    if (currency == type) dirty = true;
}

// Amounts add up, and a negative one releases: with 120 in the wallet, Reserve(20) makes the next
// Refresh show 100, and Reserve(-5) after it 105.
void UICurrencyDisplay::Reserve(int amount) {
    reserve += amount;
    dirty = true;
}

void UICurrencyDisplay::Refresh() {
    UpdateValue(std::to_string(Currencies::Get(type) - reserve));
}

engine::Vector3 UICurrencyDisplay::GetFlyPosition() const {
    engine::Vector3 point = CurrencyDisplay<int>::Position();
    const engine::RectTransform* row = engine::RectTransform::Of(transform());
    const engine::RectTransform* viewport = _viewportRect.Get();
    if (row == nullptr || viewport == nullptr || viewport == row) return point;
    // Corner 0 is read as the bottom and corner 1 as the top.
    const auto rowCorners = row->GetWorldCorners();
    const auto viewCorners = viewport->GetWorldCorners();
    const float rowBottom = rowCorners[0].y;
    const float rowTop = rowCorners[1].y;
    const float viewBottom = viewCorners[0].y;
    const float viewTop = viewCorners[1].y;
    // Only a row wholly outside the window is shifted, by the gap to the nearer edge: a row bottom
    // at 130 over a window top at 100 lowers the point by 30. A partly visible row keeps its own
    // point.
    if (rowBottom > viewTop) {
        point.y -= rowBottom - viewTop;
    } else if (rowTop < viewBottom) {
        point.y += viewBottom - rowTop;
    }
    return point;
}

void UICurrencyDisplay::Reflect(engine::TypeBuilder<UICurrencyDisplay>& t) {
    t.Field("_currencyText", &UICurrencyDisplay::_currencyText)
        .Field("_icon", &UICurrencyDisplay::_icon)
        .Field("_flyTransform", &UICurrencyDisplay::_flyTransform)
        .Field("_viewportRect", &UICurrencyDisplay::_viewportRect)
        .Field("type", &UICurrencyDisplay::type);
}

namespace {
const engine::TypeRegistrar<UICurrencyDisplay> registrar("UICurrencyDisplay");
}

}  // namespace vexa
