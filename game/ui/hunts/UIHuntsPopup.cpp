/*
 * Lists the hunts as buttons and keeps each one's lock and energy look up to date. Show builds the
 * buttons the first time it can, sets up the ways to more energy, then refreshes everything. While
 * the pop-up is enabled, a change in energy runs the same refresh again. A click goes from the
 * button through its stored callback to HuntManager::EnterHunt, with the button itself refusing
 * first if energy is short.
 */
#include "game/ui/hunts/UIHuntsPopup.h"

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/hunts/UIHuntsPopupButton.h"
#include "game/ui/topup/AdFetcher.h"
#include "game/ui/topup/EnergyTopUp.h"

namespace vexa {

namespace {
// Buttons are laid out in this order, and a hunt type absent from this array gets no button.
constexpr HuntType kHunts[] = {HuntType::Meat, HuntType::Mutagen, HuntType::Seeds, HuntType::Circuit};

HuntManager* Hunts() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->HuntManager() : nullptr;
}

// A hunt the game holds no level for stays locked, so that its button cannot lead nowhere.
bool Unlocked(const HuntManager& hunts, HuntType type) {
    // The level check comes first, so a claimed quest cannot unlock a hunt without a level. After
    // it, an empty quest name means no quest is required, and a missing quest manager counts as
    // not claimed.
    if (!hunts.HasHuntLevel(type)) return false;
    const std::string quest = hunts.GetHuntInfo(type).questToUnlock;
    if (quest.empty()) return true;
    ILevelServices* level = The::TryLevelServices();
    const QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
    return quests != nullptr && quests->IsQuestClaimed(quest);
}
}  // namespace

void UIHuntsPopup::Show(bool animate) {
    Popup::Show(animate);
    // Building happens once per pop-up, but an attempt that returned early leaves the flag false
    // and is repeated on the next Show.
    if (!_initialized) BuildButtons();
    EnergyTopUp::SetupButtons(_getMoreButton.Get(), _getEnergyAdButton.Get(), _adButtonRewardLabel.Get(),
                              _adFetcher.Get());
    // Must follow BuildButtons, since new buttons have not yet been given their lock or energy
    // state.
    UpdateButtons();
}

void UIHuntsPopup::BuildButtons() {
    engine::Transform* layout = _huntsButtonLayout.Get();
    engine::Template* original = _huntButtonTemplate.Get();
    HuntManager* hunts = Hunts();
    // Returns before anything is destroyed or marked as initialized, so a later Show can still
    // build the list.
    if (layout == nullptr || original == nullptr || hunts == nullptr) return;
    Extensions::DestroyChildren(*layout);
    _buttonMap.clear();
    for (const HuntType type : kHunts) {
        engine::SceneObject* made = engine::Instantiate(*original, layout);
        UIHuntsPopupButton* button = made != nullptr ? made->GetComponent<UIHuntsPopupButton>() : nullptr;
        // A copy without the button component is left out of the map, so UpdateButtons and
        // ButtonOf never see it.
        if (button == nullptr) continue;
        made->SetActive(true);
        // The callback captures only the hunt type and looks the manager up on each click, so it
        // holds no pointer that could go stale while the pop-up lives on.
        button->Setup(hunts->GetHuntInfo(type), [type] {
            if (HuntManager* manager = Hunts()) manager->EnterHunt(type);
        });
        _buttonMap[type] = engine::Ref<UIHuntsPopupButton>(button);
    }
    _initialized = true;
}

void UIHuntsPopup::UpdateButtons() {
    const int energy = EnergyGenerator::Energy();
    if (engine::SceneObject* holder = _getMoreButtonsHolder.Get())
        holder->SetActive(EnergyTopUp::OffersMoreEnergy(energy));
    const HuntManager* hunts = Hunts();
    for (const auto& [type, ref] : _buttonMap) {
        UIHuntsPopupButton* button = ref.Get();
        if (button == nullptr) continue;
        // Exact energy is enough: with a cost of 10, energy of 10 passes and 9 does not. With no
        // hunt manager, each button is shown both short of energy and locked.
        button->ToggleEnoughEnergy(hunts != nullptr && energy >= hunts->GetHuntEntryCost(type));
        button->ToggleUnlocked(hunts != nullptr && Unlocked(*hunts, type));
    }
}

void UIHuntsPopup::OnGetMoreEnergy() {
    EnergyTopUp::OpenTopUp();
}

void UIHuntsPopup::OnWatchAd() {
    EnergyTopUp::WatchAd(_adFetcher.Get());
}

void UIHuntsPopup::OnCloseClick() {
    Hide();
}

UIHuntsPopupButton* UIHuntsPopup::ButtonOf(HuntType type) const {
    const auto it = _buttonMap.find(type);
    return it != _buttonMap.end() ? it->second.Get() : nullptr;
}

void UIHuntsPopup::OnCurrencyModified(CurrencyType type, int) {
    // Other currencies don't affect this list. An energy change refreshes the locks too, because
    // both are set in the same pass.
    if (type == CurrencyType::Energy) UpdateButtons();
}

void UIHuntsPopup::OnEnable() {
    // Listening lasts only while enabled; energy changes missed in between are caught up by the
    // refresh in Show.
    Currencies::CurrencyModified.Add(this, &UIHuntsPopup::OnCurrencyModified);
}

void UIHuntsPopup::OnDisable() {
    Currencies::CurrencyModified.Remove(this, &UIHuntsPopup::OnCurrencyModified);
}

void UIHuntsPopup::Reflect(engine::TypeBuilder<UIHuntsPopup>& t) {
    t.Base<Popup>()
        .Field("_huntButtonTemplate", &UIHuntsPopup::_huntButtonTemplate)
        .Field("_huntsButtonLayout", &UIHuntsPopup::_huntsButtonLayout)
        .Field("_getMoreButtonsHolder", &UIHuntsPopup::_getMoreButtonsHolder)
        .Field("_getMoreButton", &UIHuntsPopup::_getMoreButton)
        .Field("_getEnergyAdButton", &UIHuntsPopup::_getEnergyAdButton)
        .Field("_adButtonRewardLabel", &UIHuntsPopup::_adButtonRewardLabel)
        .Field("_adFetcher", &UIHuntsPopup::_adFetcher);
    t.Method("OnGetMoreEnergy", &UIHuntsPopup::OnGetMoreEnergy)
        .Method("OnWatchAd", &UIHuntsPopup::OnWatchAd)
        .Method("OnCloseClick", &UIHuntsPopup::OnCloseClick);
}

namespace {
const engine::TypeRegistrar<UIHuntsPopup> registrar("UIHuntsPopup");
}

}  // namespace vexa
