// `UIShopPanel`: the soft-currency shop screen. For now it only takes the requests of the screens that send the
// player to it (prepare the skin items, open a tab); its packs and skins come with the shop's own screen.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"
#include "game/core/types/SkinType.h"

namespace vexa {

class UIShopPanel : public Panel {
public:
    enum class ShopTab { Main = 0, Packs = 1, Skins = 2 };

    void InitSkinItems() { ++_skinItemSetups; }
    void UpdatePanel(ShopTab tab) { _tab = tab; }
    using Panel::Init;
    void Init(ShopTab tab) {
        InitSkinItems();
        UpdatePanel(tab);
    }
    // Scrolls the skins tab to that skin once the shop has its items.
    void FocusOnSkin(SkinType) {}

    ShopTab tab() const { return _tab; }
    int skinItemSetups() const { return _skinItemSetups; }

    static void Reflect(engine::TypeBuilder<UIShopPanel>& t);

private:
    ShopTab _tab = ShopTab::Main;
    int _skinItemSetups = 0;
};

}  // namespace vexa
