// `UIShopPanel`: the soft-currency shop screen, with its Main, Packs and Skins tabs: packs of meat and mutagen for
// gems, confirmed in an in-panel pop-up, and the locked achievement skins with their claims. The bought currency
// flies to the shop's own counters.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/Panel.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/SkinType.h"

namespace vexa {

class UIShopBaseItem;
class UIShopConfirmPopup;
class UIShopCurrencyDisplay;
class UIShopSkinItem;

class UIShopPanel : public Panel {
public:
    enum class ShopState { Main = 0, Packs = 1, Skins = 2 };
    using ShopTab = ShopState;

    struct TabButton {
        ShopState State = ShopState::Main;
        engine::Ref<engine::SceneObject> Active;
        engine::Ref<engine::SceneObject> Inactive;
        static void Reflect(engine::TypeBuilder<TabButton>& t);
    };

    void OnEnable() override;
    void OnDisable() override;

    using Panel::Init;
    // Builds or refreshes the skin items, then shows the tab.
    void Init(ShopState state);
    void UpdatePanel(ShopState state);
    void SetState(ShopState state);
    void OnMainSelected() { SetState(ShopState::Main); }
    void OnPacksSelected() { SetState(ShopState::Packs); }
    void OnSkinsSelected() { SetState(ShopState::Skins); }
    void OnCloseClicked() { Hide(true); }
    ShopState GetCurrentState() const { return _currentState; }
    // Builds an item per skin with a remote reward entry the first time; refreshes them later.
    void InitSkinItems();
    // Scrolls the item into view, then punches it.
    void FocusOnItem(UIShopBaseItem& target);
    void FocusOnSkin(SkinType type);
    // Nothing in this shop sells gems: the screens that find too few gems send the player here all the same.
    void FocusOnGems() {}
    void ShowConfirmPopup(CurrencyType type, int price, int amount);
    UIShopCurrencyDisplay* GetCurrencyTarget(CurrencyType type) const;
    // The first item of that kind among the main items, then the pack items, then the skin items.
    template <class T>
    T* TryGetItem() const {
        for (UIShopBaseItem* item : AllItems())
            if (auto* found = dynamic_cast<T*>(item)) return found;
        return nullptr;
    }
    // The main items, then the pack items, then the skin items.
    std::vector<UIShopBaseItem*> AllItems() const;
    std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const override;

    ShopTab tab() const { return _currentState; }
    int skinItemSetups() const { return _skinItemSetups; }
    UIShopConfirmPopup* confirmPopup() const { return _confirmPopup.Get(); }
    std::vector<UIShopSkinItem*> skinItems() const;
    engine::ScrollRect* scrollRect() const { return _scrollRect.Get(); }

    static void Reflect(engine::TypeBuilder<UIShopPanel>& t);

private:
    void OnCurrencyModified(CurrencyType type, int delta);
    void ShowItems();
    void UpdateTabLooks();
    void PlayScaleAnimation(UIShopBaseItem& item);

    engine::Ref<UIShopCurrencyDisplay> _meatCurrencyDisplay;
    engine::Ref<UIShopCurrencyDisplay> _mutagenCurrencyDisplay;
    engine::Ref<UIShopCurrencyDisplay> _gemCurrencyDisplay;
    std::vector<TabButton> _tabButtons;
    std::vector<engine::Ref<UIShopBaseItem>> _mainItems;
    std::vector<engine::Ref<UIShopBaseItem>> _packItems;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Template> _skinItemTemplate;
    engine::Ref<UIShopConfirmPopup> _confirmPopup;
    std::vector<engine::Ref<UIShopSkinItem>> _skinItems;
    bool _skinItemsBuilt = false;
    int _skinItemSetups = 0;
    ShopState _currentState = ShopState::Main;
    bool _subscribed = false;
    engine::Tween _focusTween;
};

}  // namespace vexa
