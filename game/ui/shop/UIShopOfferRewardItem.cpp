/*
 * Shows one currency and amount of an offer, and tells where on screen that reward sits. Setup
 * fills the cell and switches it on; OfferPosition and offerText read the scene objects directly
 * and cope with missing ones.
 */
#include "game/ui/shop/UIShopOfferRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

void UIShopOfferRewardItem::Setup(CurrencyType type, int amount) {
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // Without resources or a loot database the icon falls back to a default SpriteRef, and the
    // amount is still shown.
    _iconName = loot != nullptr ? loot->GetResourceIcon(type) : SpriteRef();
    // Plain digits, without the shop's thousands space: 1500 reads "1500".
    if (engine::Text* text = _offerText.Get()) text->SetText(std::to_string(amount));
    // Activated last, so a cell that was hidden appears with its new amount already set.
    sceneObject().SetActive(true);
}

engine::Vector3 UIShopOfferRewardItem::OfferPosition() const {
    const engine::Image* image = _offerImage.Get();
    // The picture's position is preferred, as it can differ from that of the cell itself.
    return image != nullptr ? image->transform().position() : transform().position();
}

std::string UIShopOfferRewardItem::offerText() const {
    const engine::Text* text = _offerText.Get();
    return text != nullptr ? text->text() : std::string();
}

void UIShopOfferRewardItem::Reflect(engine::TypeBuilder<UIShopOfferRewardItem>& t) {
    t.Field("_offerImage", &UIShopOfferRewardItem::_offerImage).Field("_offerText", &UIShopOfferRewardItem::_offerText);
}

namespace {
const engine::TypeRegistrar<UIShopOfferRewardItem> registrar("UIShopOfferRewardItem");
}

}  // namespace vexa
