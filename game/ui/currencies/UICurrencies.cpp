/*
 * Keeps a counter for each listed currency: rows cloned into a scroll list, plus the fixed
 * counters of _staticDisplayMap. Init builds them; after that a wallet change goes through
 * OnCurrencyModified, which updates one counter, may move its row to the front, and refreshes the
 * list and the expand button. The currency vector decides which rows show, while the holder's
 * children are measured for the height, so both orders must change together. _layoutStale carries
 * the need for a rebuild to the next RefreshDisplayList. A separate settings stack drives the
 * canvas sorting order.
 */
#include "game/ui/currencies/UICurrencies.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/ResourceListSave.h"

namespace vexa {

namespace {

ResourceListSave* ListSave() {
    // May be null; both callers then fall back to _expandedFallback.
    return Save::Instance().GetData<ResourceListSave>();
}

}  // namespace

const std::vector<CurrencyType>& UICurrencies::StartOrder() {
    using C = CurrencyType;
    // Built once, on the first call, and never reordered: CreateDisplays copies it, and only the
    // copy is shuffled.
    static const std::vector<CurrencyType> order = {
        C::Wood,      C::Meat,      C::Plastic,    C::Glass,      C::Stone,      C::Metal,
        C::Mutagen,   C::Rubber,    C::Nails,      C::CookedMeat, C::PinkFlower, C::UpgradedMutagen,
        C::Seeds,     C::Cement,    C::MiniValve,  C::Dynamite,   C::Chilli,     C::Coffee,
        C::ChipEmpty, C::ChipGreen, C::ChipPurple, C::ChipRed,    C::ChipYellow};
    return order;
}

void UICurrencies::Init() {
    // Makes the first refresh size the viewport and rebuild the layout even if no row changes its
    // active state.
    _layoutStale = true;
    CreateDisplays();
    RefreshDisplayList();
    RefreshExpandButton();
}

void UICurrencies::CreateDisplays() {
    _displaysMap.clear();
    _dynamicDisplayableCurrencies = StartOrder();
    engine::Template* row = _currencyDisplayTemplate.Get();
    engine::RectTransform* holder = _currencyDisplayHolder.Get();
    if (row != nullptr) {
        for (CurrencyType type : _dynamicDisplayableCurrencies) {
            engine::SceneObject* clone = engine::Instantiate(*row, holder);
            auto* display = clone != nullptr ? clone->GetComponent<UICurrencyDisplay>() : nullptr;
            // A type without a display stays out of the map, so Display returns null for it and
            // the refresh passes it over.
            if (display == nullptr) continue;
            display->Init(type, _scrollViewport.Get());
            _displaysMap[type] = engine::Ref<UICurrencyDisplay>(display);
        }
    }
    for (const auto& [type, ref] : _staticDisplayMap) {
        UICurrencyDisplay* display = ref.Get();
        if (display == nullptr) continue;
        // A fixed counter is clamped to itself: it never scrolls.
        display->Init(type, engine::RectTransform::Of(display->transform()));
        // An existing entry is kept: a currency with both a row and a fixed counter is still
        // looked up as its row.
        _displaysMap.try_emplace(type, ref);
    }
}

bool UICurrencies::Expanded() const {
    const ResourceListSave* save = ListSave();
    return save != nullptr ? save->IsListExpanded() : _expandedFallback;
}

void UICurrencies::OnExpandButtonClick() {
    if (ResourceListSave* save = ListSave()) {
        save->SetIsListExpanded(!save->IsListExpanded());
        // Written at once, so the choice does not depend on a later save. Without save data it
        // lasts only as long as this object.
        Save::Instance().SaveData<ResourceListSave>();
    } else {
        _expandedFallback = !_expandedFallback;
    }
    // The toggle may leave each row's active state as it was, so the rebuild is asked for
    // explicitly.
    _layoutStale = true;
    RefreshDisplayList();
    RefreshExpandButton();
}

bool UICurrencies::HasCurrency(CurrencyType type) {
    return Currencies::Get(type) > 0;
}

int UICurrencies::GetOwnedCurrencyCount() const {
    // Only the list's currencies are counted; one that has just a fixed counter does not help to
    // bring up the expand button.
    return static_cast<int>(std::count_if(_dynamicDisplayableCurrencies.begin(), _dynamicDisplayableCurrencies.end(),
                                          [](CurrencyType type) { return HasCurrency(type); }));
}

UICurrencyDisplay* UICurrencies::Display(CurrencyType type) const {
    const auto it = _displaysMap.find(type);
    return it != _displaysMap.end() ? it->second.Get() : nullptr;
}

void UICurrencies::RefreshDisplayList() {
    const bool expanded = Expanded();
    // The limit counts rows shown, not places in the list. With a limit of 3 and currencies owned
    // as yes, no, yes, yes, yes, the first, third and fourth are shown and the fifth is hidden.
    // Expanded, the limit is the list's own size and hides nothing.
    int remaining =
        expanded ? static_cast<int>(_dynamicDisplayableCurrencies.size()) : Remote::SubtractedResourceListCount();
    int active = 0;
    bool changed = _layoutStale;
    for (CurrencyType type : _dynamicDisplayableCurrencies) {
        UICurrencyDisplay* display = Display(type);
        if (display == nullptr) continue;
        const bool show = remaining > 0 && HasCurrency(type);
        // Only a real switch counts as a change, which is what lets the costly rebuild below be
        // skipped.
        if (display->sceneObject().activeSelf() != show) {
            display->sceneObject().SetActive(show);
            changed = true;
        }
        if (show) {
            ++active;
            --remaining;
        }
    }
    // A count that moved while every row kept its place leaves the layout as it is: the wallet can change many
    // times a frame.
    if (changed) {
        if (engine::RectTransform* viewport = _scrollViewport.Get()) {
            // The viewport grows with the rows shown up to the remote maximum; beyond that the
            // rest is reached by scrolling.
            const float height = GetScrollHeight(Remote::MaxExpandedResourceListCount(), active);
            viewport->SetSizeDelta(engine::Vector2(viewport->sizeDelta().x, height));
        }
    }
    // Set on each refresh, before the early return, so scrolling follows the expanded state even
    // when the layout is unchanged.
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(expanded);
    if (!changed) return;
    // Cleared only here, where the pending rebuild is carried out.
    _layoutStale = false;
    if (engine::RectTransform* holder = _currencyDisplayHolder.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
}

float UICurrencies::GetScrollHeight(int clamp, int activeCount) const {
    const engine::RectTransform* holder = _currencyDisplayHolder.Get();
    if (holder == nullptr) return 0.0f;
    // Children are taken in sibling order until this many are counted, or fewer if the holder runs
    // out.
    const int wanted = std::min(clamp, activeCount);
    float sum = 0.0f;
    int taken = 0;
    for (engine::Transform* child : holder->children()) {
        if (taken >= wanted) break;
        if (const engine::RectTransform* rect = engine::RectTransform::Of(child)) sum += rect->rect().height;
        ++taken;
    }
    // A single row has no gap, so no spacing is added. Three rows of 40 with a spacing of 10 give
    // 120 + 30 - 5 = 145, which is two full gaps and half of a third.
    if (taken <= 1) return sum;
    const engine::VerticalLayoutGroup* layout = _scrollLayout.Get();
    const float spacing = layout != nullptr ? layout->spacing() : 0.0f;
    // Half a spacing past the last gap shows that the list goes on.
    return sum + spacing * static_cast<float>(taken) - spacing * 0.5f;
}

void UICurrencies::RefreshExpandButton() {
    UIResourceExpandButton* button = _expandButton.Get();
    if (button == nullptr) return;
    // The button appears only when collapsing would hide something: with a collapsed limit of 3,
    // it takes a fourth owned currency.
    const bool show = GetOwnedCurrencyCount() > Remote::SubtractedResourceListCount();
    button->sceneObject().SetActive(show);
    if (show) button->ToggleFlip(Expanded());
}

void UICurrencies::Push(const ICurrenciesSettingsProvider& provider) {
    _currenciesSettingsStack.push_back(provider.CurrencyDisplaySettings());
    // The newest settings win; those beneath stay on the stack until Pop brings them back.
    ApplySettings(_currenciesSettingsStack.back().get());
}

void UICurrencies::Pop() {
    // Popping an empty stack is allowed and applies the default settings again.
    if (!_currenciesSettingsStack.empty()) _currenciesSettingsStack.pop_back();
    ApplySettings(_currenciesSettingsStack.empty() ? nullptr : _currenciesSettingsStack.back().get());
}

void UICurrencies::ApplySettings(const ICurrenciesSettings* settings) {
    const ICurrenciesSettings& applied = settings != nullptr ? *settings : CurrenciesSettings::defaultSetting();
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetSortingOrder(applied.Sorting());
}

int UICurrencies::sortingOrder() const {
    const engine::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? canvas->sortingOrder() : 0;
}

engine::Component* UICurrencies::FindCurrencyDisplay(std::type_index enumType, int value) const {
    // The value arrives as a plain integer, so another enum's number must be refused before it is
    // read as a currency.
    if (enumType != std::type_index(typeid(CurrencyType))) return nullptr;
    return Display(static_cast<CurrencyType>(value));
}

void UICurrencies::OnEnable() {
    _currencyModified = Currencies::CurrencyModified.Subscribe(
        [this](CurrencyType type, int delta) { OnCurrencyModified(type, delta); });
}

void UICurrencies::OnDisable() {
    // Ends the callbacks into this object, which the handler holds as a bare pointer.
    _currencyModified.Reset();
}

bool UICurrencies::ShouldBeFirst(const UICurrencyDisplay& display, int delta) const {
    // Expanded, a currency moves to the front on each nonzero change. Collapsed, only a hidden one
    // does, so rows already in view do not jump about. A zero change moves nothing.
    return delta != 0 && (Expanded() || !display.sceneObject().activeSelf());
}

void UICurrencies::OnCurrencyModified(CurrencyType type, int delta) {
    UICurrencyDisplay* display = Display(type);
    if (display == nullptr) return;
    display->ModifyCurrency(type);
    // A currency with a fixed counter needs no reordering, and its change leaves the list and the
    // button as they are.
    if (_staticDisplayMap.contains(type)) return;
    if (ShouldBeFirst(*display, delta)) {
        // Moving a row may switch none on or off, so the rebuild has to be requested here.
        _layoutStale = true;
        display->transform().SetAsFirstSibling();
        auto it = std::find(_dynamicDisplayableCurrencies.begin(), _dynamicDisplayableCurrencies.end(), type);
        // Brings the type to the front and keeps the others in order, matching the sibling move
        // above: Wood, Meat, Plastic becomes Plastic, Wood, Meat when Plastic changes.
        if (it != _dynamicDisplayableCurrencies.end()) std::rotate(_dynamicDisplayableCurrencies.begin(), it, it + 1);
    }
    // Runs after the move, so in a full collapsed list a newly gained currency takes the first
    // slot and the last row shown drops out.
    RefreshDisplayList();
    RefreshExpandButton();
}

void UICurrencies::Reflect(engine::TypeBuilder<UICurrencies>& t) {
    t.Field("_canvas", &UICurrencies::_canvas)
        .Field("_currencyDisplayTemplate", &UICurrencies::_currencyDisplayTemplate)
        .Field("_currencyDisplayHolder", &UICurrencies::_currencyDisplayHolder)
        .Field("_expandButton", &UICurrencies::_expandButton)
        .Field("_scrollRect", &UICurrencies::_scrollRect)
        .Field("_scrollViewport", &UICurrencies::_scrollViewport)
        .Field("_scrollLayout", &UICurrencies::_scrollLayout)
        .Field("_staticDisplayMap", &UICurrencies::_staticDisplayMap)
        .Method("OnExpandButtonClick", &UICurrencies::OnExpandButtonClick);
}

namespace {
const engine::TypeRegistrar<UICurrencies> registrar("UICurrencies");
}

}  // namespace vexa
