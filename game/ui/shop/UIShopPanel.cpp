/*
 * Switches the shop between its three item groups, builds the skin items and scrolls to an item on
 * request. Init runs InitSkinItems and then UpdatePanel, which loads the shop data, calls SetState
 * and sets up the counters; a tab click calls SetState alone. SetState records the tab first,
 * because ShowItems and UpdateTabLooks both read _currentState. While enabled, the panel listens
 * for currency changes and marks the matching counter dirty. Focus movements run as one tween held
 * in _focusTween, so a new focus replaces the old and disabling the panel ends it.
 */
#include "game/ui/shop/UIShopPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/ui/shop/UIShopBaseItem.h"
#include "game/ui/shop/UIShopConfirmPopup.h"
#include "game/ui/shop/UIShopCurrencyDisplay.h"
#include "game/ui/shop/UIShopSkinItem.h"

namespace vexa {

namespace {

// Sorting order that GetCurrenciesSettings puts over the default currency settings.
constexpr int kSortingOrder = -500;
// PlayScaleAnimation plays two punches one after the other: this strength first, then
// kSecondPunch, each lasting kPunchDuration.
constexpr float kPunch = 0.05f;
constexpr float kSecondPunch = 0.075f;
constexpr float kPunchDuration = 0.5f;

// An item is activated before its Init, so Init has the last word and may hide the item again, as
// the coming-soon item does. Init runs each time the group is shown, not just once, so it has to
// be repeatable. Items of a hidden group are not initialised.
void ShowGroup(const std::vector<UIShopBaseItem*>& items, bool on, UIShopPanel& panel) {
    for (UIShopBaseItem* item : items) {
        if (item == nullptr) continue;
        item->SetActive(on);
        if (on) item->Init(panel);
    }
}

// Turns references to any item kind into base pointers. Empty references stay in the list as null,
// so whoever walks the result must check each pointer.
template <class T>
std::vector<UIShopBaseItem*> Items(const std::vector<engine::Ref<T>>& refs) {
    std::vector<UIShopBaseItem*> items;
    for (const auto& ref : refs)
        items.push_back(ref.Get());
    return items;
}

}  // namespace

void UIShopPanel::OnEnable() {
    Panel::OnEnable();
    // Enabling goes back to the Main tab, so a tab chosen by Init holds only if Init comes after
    // this.
    UpdatePanel(ShopState::Main);
    // The flag keeps the handler from being added twice, and lets OnDisable remove it only if it
    // was added.
    if (!_subscribed) Currencies::CurrencyModified.Add(this, &UIShopPanel::OnCurrencyModified);
    _subscribed = true;
}

void UIShopPanel::OnDisable() {
    if (_subscribed) Currencies::CurrencyModified.Remove(this, &UIShopPanel::OnCurrencyModified);
    _subscribed = false;
    // The tween's completion callback uses this panel directly, so the tween must not go on
    // running past this point.
    _focusTween.Kill();
    Panel::OnDisable();
}

void UIShopPanel::OnCurrencyModified(CurrencyType type, int) {
    // GetCurrencyTarget falls back to the mutagen counter for a currency it doesn't know, so the
    // counter's own type is compared too. Without that, a change in some other currency would mark
    // the mutagen counter dirty.
    if (UIShopCurrencyDisplay* display = GetCurrencyTarget(type); display != nullptr && display->Type() == type)
        display->MarkDirty();
}

// The skin items come first, so that UpdatePanel's pass over the groups already includes them.
void UIShopPanel::Init(ShopState state) {
    InitSkinItems();
    UpdatePanel(state);
}

void UIShopPanel::UpdatePanel(ShopState state) {
    // Has to come before SetState: showing the tab initialises its items, and pack rows read their
    // remote price lists at that moment.
    Remote::LoadShopData();
    SetState(state);
    if (UIShopCurrencyDisplay* display = _meatCurrencyDisplay.Get()) display->Init(CurrencyType::Meat);
    if (UIShopCurrencyDisplay* display = _mutagenCurrencyDisplay.Get()) display->Init(CurrencyType::Mutagen);
    if (UIShopCurrencyDisplay* display = _gemCurrencyDisplay.Get()) display->Init(CurrencyType::Gem);
}

void UIShopPanel::SetState(ShopState state) {
    _currentState = state;
    ShowItems();
    UpdateTabLooks();
}

// All three groups are visited on each call, so the two that don't match the current tab are
// switched off. The scroll position is then reset, so a tab does not inherit the place where the
// previous one was left.
void UIShopPanel::ShowItems() {
    ShowGroup(Items(_mainItems), _currentState == ShopState::Main, *this);
    ShowGroup(Items(_packItems), _currentState == ShopState::Packs, *this);
    ShowGroup(Items(_skinItems), _currentState == ShopState::Skins, *this);
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetNormalizedPosition({0.0f, 1.0f});
}

// Each button switches its two looks in opposition; a button whose State matches no current tab
// shows its inactive look.
void UIShopPanel::UpdateTabLooks() {
    for (const TabButton& button : _tabButtons) {
        const bool current = button.State == _currentState;
        if (engine::SceneObject* look = button.Active.Get()) look->SetActive(current);
        if (engine::SceneObject* look = button.Inactive.Get()) look->SetActive(!current);
    }
}

void UIShopPanel::InitSkinItems() {
    // Counts calls, whether they build or refresh.
    ++_skinItemSetups;
    if (_skinItemsBuilt) {
        // The items exist by now, so only their claim button and progress are brought up to date;
        // the skin settings are not read again.
        for (const auto& ref : _skinItems)
            if (UIShopSkinItem* item = ref.Get()) item->RefreshSkinItem();
        return;
    }
    _skinItemsBuilt = true;
    const SkinsSettings settings = Remote::GetSkinsSettings();
    const UIShopSkinItem::CurrencyDisplays displays = {{CurrencyType::Meat, _meatCurrencyDisplay.Get()},
                                                       {CurrencyType::Mutagen, _mutagenCurrencyDisplay.Get()},
                                                       {CurrencyType::Gem, _gemCurrencyDisplay.Get()}};
    GameResources* resources = The::TryResources();
    const SkinsDatabase* skins = resources != nullptr ? resources->SkinsDatabase() : nullptr;
    engine::ScrollRect* scroll = _scrollRect.Get();
    const engine::Template* itemTemplate = _skinItemTemplate.Get();
    if (skins == nullptr || itemTemplate == nullptr) return;
    for (const SkinData& skin : skins->Skins()) {
        const SkinSettings* entry = settings.TryGetSkin(skin.SkinType());
        // A skin without a remote entry has no rewards to offer and gets no item.
        if (entry == nullptr) continue;
        engine::SceneObject* clone =
            engine::Instantiate(*itemTemplate, scroll != nullptr ? scroll->content() : nullptr);
        auto* item = clone != nullptr ? clone->GetComponent<UIShopSkinItem>() : nullptr;
        if (item == nullptr) continue;
        item->Setup(skin, *entry, displays);
        // Follows the same order as ShowGroup, so items built while the Skins tab is already open
        // appear without another SetState. Setup must come first, because SetActive asks whether
        // the skin is locked and needs the skin data for that.
        item->SetActive(_currentState == ShopState::Skins);
        if (_currentState == ShopState::Skins) item->Init(*this);
        _skinItems.emplace_back(item);
    }
}

// Moves the scroll view towards the target and punches it on arrival. If the scroll view, its
// content or viewport, or the target's rectangle is missing, there is nothing to scroll and the
// punch plays at once.
void UIShopPanel::FocusOnItem(UIShopBaseItem& target) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    const engine::RectTransform* place = engine::RectTransform::Of(target.transform());
    if (scroll == nullptr || place == nullptr || scroll->content() == nullptr || scroll->viewport() == nullptr) {
        PlayScaleAnimation(target);
        return;
    }
    // Items may have just been shown or created, so pending layout is applied before any rectangle
    // is measured.
    engine::Canvas::ForceUpdateCanvases();
    const float scrollable = scroll->content()->rect().height - scroll->viewport()->rect().height;
    // The further the item lies from the content's origin, the lower the position. With content
    // 2800 high and a viewport of 800, scrollable is 2000: an item at -1000 gives 1.25 - 0.5 =
    // 0.75, and one at 0 gives 1.25, clamped to 1. Content that fits in the viewport skips the
    // division and uses 1.
    const float y = scrollable > 0.0f ? 1.25f - std::abs(place->anchoredPosition().y) / scrollable : 1.0f;
    const engine::Vector2 to(0.0f, std::clamp(y, 0.05f, 1.0f));
    const engine::Vector2 from = scroll->normalizedPosition();
    const float distance = glm::length(to - from);
    const engine::Ref<engine::ScrollRect> view(scroll);
    const engine::Ref<UIShopBaseItem> item(&target);
    _focusTween.Kill();
    // The shop pauses the game: its own movements run on unscaled time.
    _focusTween = engine::Tweens::Virtual(0.0f, 1.0f, std::min(distance / 0.01f, 1.0f),
                                          [view, from, to](float t) {
                                              // The view is looked up again on each step, as it
                                              // may be gone before the tween ends. OutBack
                                              // overshoots, so t passes 1 for a while and the
                                              // position briefly goes beyond the goal.
                                              if (engine::ScrollRect* s = view.Get())
                                                  s->SetNormalizedPosition(from + (to - from) * t);
                                          })
                      .SetEase(engine::Ease::OutBack)
                      .SetUpdate(true)
                      .SetTarget(this)
                      .OnComplete([this, view, item, to] {
                          // Lands on the exact goal before the punch starts.
                          if (engine::ScrollRect* s = view.Get()) s->SetNormalizedPosition(to);
                          if (UIShopBaseItem* focused = item.Get()) PlayScaleAnimation(*focused);
                      });
}

// Punches the item's content, then punches it again a little harder once the first punch is over.
// An item without content is left alone.
void UIShopPanel::PlayScaleAnimation(UIShopBaseItem& item) {
    engine::RectTransform* content = item.Content();
    if (content == nullptr) return;
    engine::TransformTweens::PunchScale(*content, engine::Vector3(kPunch), kPunchDuration, 1, 0.1f).SetUpdate(true);
    const engine::Ref<engine::RectTransform> ref(content);
    engine::Tweens::DelayedCall(
        kPunchDuration,
        [ref] {
            // The content may have been destroyed during the delay, hence the reference and this
            // check.
            if (engine::RectTransform* c = ref.Get())
                engine::TransformTweens::PunchScale(*c, engine::Vector3(kSecondPunch), kPunchDuration, 1, 0.1f)
                    .SetUpdate(true);
        },
        true)
        .SetTarget(content);
}

// Only the first item of that skin is focused, and an unknown skin does nothing. The tab is not
// changed here.
void UIShopPanel::FocusOnSkin(SkinType type) {
    for (const auto& ref : _skinItems) {
        if (UIShopSkinItem* item = ref.Get(); item != nullptr && item->Skin() == type) {
            FocusOnItem(*item);
            return;
        }
    }
}

void UIShopPanel::ShowConfirmPopup(CurrencyType type, int price, int amount) {
    if (UIShopConfirmPopup* popup = _confirmPopup.Get()) popup->Show(*this, type, price, amount);
}

UIShopCurrencyDisplay* UIShopPanel::GetCurrencyTarget(CurrencyType type) const {
    if (type == CurrencyType::Meat) return _meatCurrencyDisplay.Get();
    if (type == CurrencyType::Gem) return _gemCurrencyDisplay.Get();
    // Any currency other than meat and gems ends up here, so a caller that needs an exact match
    // must compare the counter's Type().
    return _mutagenCurrencyDisplay.Get();
}

// Keeps the null entries of empty references. TryGetItem copes with them, since a dynamic_cast of
// null gives null.
std::vector<UIShopBaseItem*> UIShopPanel::AllItems() const {
    std::vector<UIShopBaseItem*> items = Items(_mainItems);
    for (UIShopBaseItem* item : Items(_packItems))
        items.push_back(item);
    for (UIShopBaseItem* item : Items(_skinItems))
        items.push_back(item);
    return items;
}

// May contain null for an item that no longer resolves.
std::vector<UIShopSkinItem*> UIShopPanel::skinItems() const {
    std::vector<UIShopSkinItem*> items;
    for (const auto& ref : _skinItems)
        items.push_back(ref.Get());
    return items;
}

std::shared_ptr<const ICurrenciesSettings> UIShopPanel::GetCurrenciesSettings() const {
    return CurrenciesSettings::defaultSetting().OverrideSorting(kSortingOrder);
}

void UIShopPanel::TabButton::Reflect(engine::TypeBuilder<TabButton>& t) {
    t.Field("State", &TabButton::State).Field("Active", &TabButton::Active).Field("Inactive", &TabButton::Inactive);
}

// The strings are the names under which fields and handlers are registered, so renaming a member
// in C++ alone leaves its registered name as it was.
void UIShopPanel::Reflect(engine::TypeBuilder<UIShopPanel>& t) {
    t.Base<Panel>()
        .Field("_meatCurrencyDisplay", &UIShopPanel::_meatCurrencyDisplay)
        .Field("_mutagenCurrencyDisplay", &UIShopPanel::_mutagenCurrencyDisplay)
        .Field("_gemCurrencyDisplay", &UIShopPanel::_gemCurrencyDisplay)
        .Field("_tabButtons", &UIShopPanel::_tabButtons)
        .Field("_mainItems", &UIShopPanel::_mainItems)
        .Field("_packItems", &UIShopPanel::_packItems)
        .Field("_scrollRect", &UIShopPanel::_scrollRect)
        .Field("_skinItemTemplate", &UIShopPanel::_skinItemTemplate)
        .Field("_confirmPopup", &UIShopPanel::_confirmPopup)
        .Method("OnMainSelected", &UIShopPanel::OnMainSelected)
        .Method("OnPacksSelected", &UIShopPanel::OnPacksSelected)
        .Method("OnSkinsSelected", &UIShopPanel::OnSkinsSelected)
        .Method("OnCloseClicked", &UIShopPanel::OnCloseClicked);
}

namespace {
// These namespace-scope objects do their work in their constructors during static initialization,
// so no explicit registration call is needed.
const engine::EnumRegistrar<UIShopPanel::ShopState> stateRegistrar("UIShopPanel.ShopState",
                                                                   {{"Main", UIShopPanel::ShopState::Main},
                                                                    {"Packs", UIShopPanel::ShopState::Packs},
                                                                    {"Skins", UIShopPanel::ShopState::Skins}});
const engine::TypeRegistrar<UIShopPanel::TabButton> tabRegistrar("UIShopPanel.TabButton");
const engine::TypeRegistrar<UIShopPanel> registrar("UIShopPanel");
}  // namespace

}  // namespace vexa
