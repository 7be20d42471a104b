// `UIShopPanel`: the soft-currency shop screen. For now it only takes the requests of the screens that send the
// player to it (prepare the skin items, open a tab); its packs and skins come with the shop's own screen.
#pragma once

#include <optional>

#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"
#include "game/core/types/SkinType.h"

namespace vexa {

class UIShopPanel : public Panel {
public:
    enum class ShopTab { Main = 0, Packs = 1, Skins = 2 };

    void InitSkinItems() { ++_skinItemSetups; }
    void UpdatePanel(ShopTab tab) { _tab = tab; }
    // Scrolls the skins tab to that skin.
    void FocusOnSkin(SkinType type) { _focusedSkin = type; }

    ShopTab tab() const { return _tab; }
    int skinItemSetups() const { return _skinItemSetups; }
    std::optional<SkinType> focusedSkin() const { return _focusedSkin; }

    static void Reflect(engine::TypeBuilder<UIShopPanel>& t);

private:
    ShopTab _tab = ShopTab::Main;
    int _skinItemSetups = 0;
    std::optional<SkinType> _focusedSkin;
};

}  // namespace vexa
