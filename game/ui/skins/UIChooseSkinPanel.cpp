/*
 * Builds the list of skin items once, on the first enable, and works out their states anew on each
 * enable. The save record is the source of those states: GetSkinState derives one and Refresh
 * pushes it into the item. A click branches on the state the item was last given, so the items
 * have to be refreshed after a choice changes the record. Locked items lead to the shop, unlocked
 * ones are worn through SkinChoice.
 */
#include "game/ui/skins/UIChooseSkinPanel.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/skins/SkinChoice.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIChooseSkinPanel> registrar("UIChooseSkinPanel");

// Gives null when either the resources or the database is missing, so callers have to check before
// use.
const SkinsDatabase* Skins() {
    const GameResources* resources = The::TryResources();
    return resources != nullptr ? resources->SkinsDatabase() : nullptr;
}

}  // namespace

SkinSave* UIChooseSkinPanel::Record() {
    return Save::Instance().GetData<SkinSave>();
}

void UIChooseSkinPanel::OnEnable() {
    Panel::OnEnable();
    if (!_built) Build();
    Refresh();
}

void UIChooseSkinPanel::Build() {
    _built = true;
    const SkinsDatabase* skins = Skins();
    if (skins == nullptr) return;
    // The default look is picked by the evolution index and goes in first; the database's skins
    // follow in their own order.
    AddNewItem(skins->GetDefaultSkin(Player::EvolutionIndex()));
    for (const SkinData& skin : skins->Skins())
        AddNewItem(skin);
    // The default look counts towards the limit: with 8 database skins there are 9 items and the
    // list stands still, with 9 there are 10 and it scrolls.
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVertical(_items.size() > kItemsWithoutScroll);
}

void UIChooseSkinPanel::AddNewItem(const SkinData& data) {
    const engine::Template* original = _itemTemplate.Get();
    if (original == nullptr) return;
    engine::SceneObject* made = engine::Instantiate(*original, _itemContainer.Get());
    auto* item = made != nullptr ? made->GetComponent<UIChooseSkinItem>() : nullptr;
    if (item == nullptr) {
        // An instance without the item component would stay in the container as a stray entry, so
        // it is destroyed and not listed.
        if (made != nullptr) engine::Object::Destroy(made);
        return;
    }
    item->Init(this, data, GetSkinState(data));
    _items.emplace_back(*item);
}

SkinState UIChooseSkinPanel::GetSkinState(const SkinData& data) const {
    const SkinSave* save = Record();
    const auto saved = static_cast<SkinState>(save != nullptr ? save->GetSkinState(data.SkinType()) : 0);
    // Only a saved Locked is raised to Unlocked. A saved Selected passes through, so a skin that
    // is unlocked by default still shows as worn.
    if (saved == SkinState::Locked &&
        (data.UnlockedByDefault() || data.SkinObtainingWay() == SkinData::ObtainingWay::Granted))
        return SkinState::Unlocked;
    return saved;
}

void UIChooseSkinPanel::Refresh() {
    const SkinsDatabase* skins = Skins();
    for (const auto& ref : _items) {
        UIChooseSkinItem* item = ref.Get();
        if (item == nullptr) continue;
        // Built once, the chooser would otherwise keep offering the look of the evolution it first saw.
        if (item->SkinType() == SkinType::Default && skins != nullptr)
            item->Init(this, skins->GetDefaultSkin(Player::EvolutionIndex()), SkinState::Locked);
        // Runs for every live item, also after the Init above, whose Locked is only a placeholder
        // until this line sets the real state.
        item->Refresh(GetSkinState(item->data()));
    }
}

void UIChooseSkinPanel::OnItemClicked(UIChooseSkinItem& item) {
    switch (item.state()) {
        case SkinState::Locked: {
            // The chooser closes first, then the shop opens on its skins tab and is asked to focus
            // on the clicked skin. Without a UI manager or a shop panel only the closing happens.
            Hide(false);
            UIManager* ui = The::TryUIManager();
            if (UIShopPanel* shop = ui != nullptr ? ui->ShowPanel<UIShopPanel>(true, true, {}, true) : nullptr) {
                shop->Init(UIShopPanel::ShopTab::Skins);
                shop->FocusOnSkin(item.SkinType());
            }
            return;
        }
        case SkinState::Unlocked:
            SkinChoice::Wear(item.SkinType());
            // The choice can change more than the clicked item, such as the one worn before, so
            // all items read their state again.
            Refresh();
            Hide(false);
            return;
        case SkinState::Selected:
            // The skin is already worn: nothing is saved and the chooser stays open.
            return;
    }
}

void UIChooseSkinPanel::OnCloseClicked() {
    Hide(true);
}

std::shared_ptr<const ICurrenciesSettings> UIChooseSkinPanel::GetCurrenciesSettings() const {
    return CurrenciesSettings::defaultSetting().OverrideSorting(kCurrencyBarSorting);
}

// References whose item is gone are left out, so the result can be shorter than the stored list.
std::vector<UIChooseSkinItem*> UIChooseSkinPanel::items() const {
    std::vector<UIChooseSkinItem*> items;
    for (const auto& item : _items)
        if (item.Get() != nullptr) items.push_back(item.Get());
    return items;
}

// The first live match wins, in the order the items were added; null when there is none.
UIChooseSkinItem* UIChooseSkinPanel::ItemOf(SkinType type) const {
    for (const auto& item : _items)
        if (item.Get() != nullptr && item->SkinType() == type) return item.Get();
    return nullptr;
}

bool UIChooseSkinPanel::scrolls() const {
    const engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr && scroll->vertical();
}

void UIChooseSkinPanel::Reflect(engine::TypeBuilder<UIChooseSkinPanel>& t) {
    t.Base<Panel>()
        .Field("_itemTemplate", &UIChooseSkinPanel::_itemTemplate)
        .Field("_itemContainer", &UIChooseSkinPanel::_itemContainer)
        .Field("_scrollRect", &UIChooseSkinPanel::_scrollRect)
        .Method("OnCloseClicked", &UIChooseSkinPanel::OnCloseClicked);
}

}  // namespace vexa
