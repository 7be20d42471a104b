/*
 * Turns a list of currencies into cloned rows and decides when the pop-up has done its work. Both
 * Init overloads drop the types that have no offer, size the row pool through CheckRows, then give
 * each row two callbacks: one leads to the shop when gems run short, the other to Refresh after a
 * purchase. Refresh hides the pop-up once ShouldHide finds the close condition true or no row
 * active. The rows stay in the pool and are reused by the next Init.
 */
#include "game/ui/topup/UITopUpResourcesPopup.h"

#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/ui/UIManager.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/topup/UITopUpResourcesRow.h"

namespace vexa {

// UpdateButtons in the row makes the same two lookups to show its offers, so a type kept here has
// at least one: an ad reward of 5 without a gem price still earns a row.
bool UITopUpResourcesPopup::IsCurrencyInConfig(CurrencyType type) {
    if (type == CurrencyType::Gem) return false;
    return Remote::GetCurrencyPriceInGems(type).has_value() || Remote::GetCurrencyAdReward(type) > 0;
}

void UITopUpResourcesPopup::Init(const std::vector<CurrencyType>& resourceTypes, CloseCondition closeCondition) {
    _closeCondition = std::move(closeCondition);
    std::vector<CurrencyType> kept;
    for (CurrencyType type : resourceTypes)
        if (IsCurrencyInConfig(type)) kept.push_back(type);
    CheckRows(static_cast<int>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) {
        if (UITopUpResourcesRow* row = _rows[i].Get())
            row->Init(
                kept[i], [this] { GoToShop(); }, [this] { Refresh(); });
    }
    RebuildLayout();
}

void UITopUpResourcesPopup::Init(const std::map<CurrencyType, int>& resources) {
    // An earlier unlimited use may have left a condition here. Once it is cleared, ShouldHide
    // depends on the active rows alone.
    _closeCondition = nullptr;
    std::vector<std::pair<CurrencyType, int>> kept;
    for (const auto& [type, missing] : resources)
        if (IsCurrencyInConfig(type)) kept.emplace_back(type, missing);
    CheckRows(static_cast<int>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) {
        if (UITopUpResourcesRow* row = _rows[i].Get())
            row->Init(
                kept[i].first, kept[i].second, [this] { GoToShop(); }, [this] { Refresh(); });
    }
    RebuildLayout();
}

// Clones the template only for rows the pool lacks and deactivates those beyond the count. With
// four rows from an earlier use and a count of 2, nothing is cloned and rows 2 and 3 go dark; Init
// reactivates rows 0 and 1.
void UITopUpResourcesPopup::CheckRows(int count) {
    engine::Template* rowTemplate = _rowObject.Get();
    while (static_cast<int>(_rows.size()) < count && rowTemplate != nullptr) {
        engine::SceneObject* clone = engine::Instantiate(*rowTemplate, _content.Get());
        UITopUpResourcesRow* row = clone != nullptr ? clone->GetComponent<UITopUpResourcesRow>() : nullptr;
        if (row == nullptr) break;
        _rows.emplace_back(row);
    }
    for (size_t i = static_cast<size_t>(count); i < _rows.size(); ++i)
        if (UITopUpResourcesRow* row = _rows[i].Get()) row->sceneObject().SetActive(false);
}

// Both Init overloads call this last, when the set of active rows is settled.
void UITopUpResourcesPopup::RebuildLayout() {
    if (engine::RectTransform* layout = _layoutGroup.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void UITopUpResourcesPopup::Refresh() {
    RebuildLayout();
    if (ShouldHide()) Hide(false);
}

bool UITopUpResourcesPopup::ShouldHide() const {
    if (_closeCondition && _closeCondition()) return true;
    return ActiveRows().empty();
}

std::vector<UITopUpResourcesRow*> UITopUpResourcesPopup::ActiveRows() const {
    std::vector<UITopUpResourcesRow*> active;
    for (const auto& ref : _rows)
        if (UITopUpResourcesRow* row = ref.Get(); row != nullptr && row->sceneObject().activeSelf())
            active.push_back(row);
    return active;
}

void UITopUpResourcesPopup::GoToShop() {
    UIManager* ui = The::TryUIManager();
    if (ui == nullptr) return;
    // The pop-ups go first: hiding one that paused the game resumes it, which would leave the shop running the
    // game behind it.
    ui->HideAllPopups();
    // This pop-up is among those just hidden, so nothing from here on touches its members.
    UIShopPanel* shop = ui->ShowPanel<UIShopPanel>(true, true, {}, true);
    if (shop == nullptr) return;
    shop->InitSkinItems();
    shop->UpdatePanel(UIShopPanel::ShopTab::Main);
}

// The rows and the close condition are not listed, as CheckRows and Init fill them at run time.
void UITopUpResourcesPopup::Reflect(engine::TypeBuilder<UITopUpResourcesPopup>& t) {
    t.Base<Popup>()
        .Field("_content", &UITopUpResourcesPopup::_content)
        .Field("_rowObject", &UITopUpResourcesPopup::_rowObject)
        .Field("_layoutGroup", &UITopUpResourcesPopup::_layoutGroup)
        .Method("OnCloseClick", &UITopUpResourcesPopup::OnCloseClick);
}

namespace {
const engine::TypeRegistrar<UITopUpResourcesPopup> registrar("UITopUpResourcesPopup");
}

}  // namespace vexa
