/*
 * Keeps a row of quest item cells in step with the wallet. Init runs UpdateItem over the
 * displayable currencies, and while enabled the component hears of wallet changes through
 * Currencies::CurrencyModified, so both paths end in the same method. UpdateItem makes a cell the
 * first time a currency is owned and afterwards just shows or hides it; the currency-to-cell map
 * it fills is what Cell and ShownItems read.
 */
#include "game/ui/hud/UIQuestItemDisplay.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"

namespace vexa {

const std::vector<CurrencyType>& UIQuestItemDisplay::DisplayableTypes() {
    using C = CurrencyType;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. It is also the filter UpdateItem applies to incoming currencies.
    static const std::vector<CurrencyType> types = {C::PteroKey, C::Fertilizer, C::Tape,  C::Toolbox,     C::Fruit,
                                                    C::Crank,    C::Lever,      C::Valve, C::WaterFilter, C::Microchip};
    return types;
}

void UIQuestItemDisplay::Init() {
    for (CurrencyType type : DisplayableTypes())
        UpdateItem(type);
}

void UIQuestItemDisplay::OnEnable() {
    // Runs before the subscription check, so the strip becomes the current handler on every
    // enable, even if it is already subscribed.
    IQuestItemsHandler::SetCurrent(this);
    if (_subscribed) return;
    Currencies::CurrencyModified.Add(this, &UIQuestItemDisplay::UpdateItem);
    _subscribed = true;
}

void UIQuestItemDisplay::OnDisable() {
    IQuestItemsHandler::Release(this);
    if (!_subscribed) return;
    Currencies::CurrencyModified.Remove(this, &UIQuestItemDisplay::UpdateItem);
    _subscribed = false;
}

void UIQuestItemDisplay::UpdateItem(CurrencyType type, int) {
    const auto& types = DisplayableTypes();
    if (std::find(types.begin(), types.end(), type) == types.end()) return;
    // What is still flying to the strip does not count yet.
    const int owned = Currencies::Get(type);
    // An existing cell is hidden at zero rather than destroyed, so it keeps its place in the
    // strip. Owning 2, then 0, then 1 of an item shows, hides and shows the same cell.
    if (engine::SceneObject* cell = Cell(type)) {
        cell->SetActive(owned > 0);
        return;
    }
    engine::Template* cellTemplate = _cellTemplate.Get();
    // An item that was never owned gets no cell, so the strip starts without gaps.
    if (owned <= 0 || cellTemplate == nullptr) return;
    engine::SceneObject* cell = engine::Instantiate(*cellTemplate, _itemHolder.Get());
    if (cell == nullptr) return;
    cell->SetActive(true);
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    _icons[type] = loot != nullptr ? loot->GetResourceIcon(type) : SpriteRef();
    // Recording the cell is what makes the next change reuse it; without this entry a further gain
    // would instantiate a second one.
    _itemMap[type] = engine::Ref<engine::SceneObject>(cell);
}

engine::Vector3 UIQuestItemDisplay::Position() const {
    const engine::Transform* holder = _itemHolder.Get();
    return holder != nullptr ? holder->position() : transform().position();
}

engine::SceneObject* UIQuestItemDisplay::Cell(CurrencyType type) const {
    const auto it = _itemMap.find(type);
    return it != _itemMap.end() ? it->second.Get() : nullptr;
}

std::vector<CurrencyType> UIQuestItemDisplay::ShownItems() const {
    std::vector<CurrencyType> shown;
    const engine::Transform* holder = _itemHolder.Get();
    if (holder == nullptr) return shown;
    // The outer loop walks the holder's children, so the result follows the order on screen and
    // not the map's key order.
    for (engine::Transform* child : holder->children()) {
        for (const auto& [type, ref] : _itemMap) {
            const engine::SceneObject* cell = ref.Get();
            if (cell != nullptr && &cell->transform() == child && cell->activeSelf()) shown.push_back(type);
        }
    }
    return shown;
}

SpriteRef UIQuestItemDisplay::CellIcon(CurrencyType type) const {
    const auto it = _icons.find(type);
    return it != _icons.end() ? it->second : SpriteRef();
}

void UIQuestItemDisplay::Reflect(engine::TypeBuilder<UIQuestItemDisplay>& t) {
    t.Field("_itemHolder", &UIQuestItemDisplay::_itemHolder).Field("_cellTemplate", &UIQuestItemDisplay::_cellTemplate);
}

namespace {
const engine::TypeRegistrar<UIQuestItemDisplay> registrar("UIQuestItemDisplay");
}

}  // namespace vexa
