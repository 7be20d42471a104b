/*
 * Shows a hunt's title and energy cost at a given position and lets the player enter it.
 * SetupAndShow stores the hunt type and its cost, which the later energy checks and OnEnter rely
 * on, so it has to run before them. While enabled, the popover follows the wallet and redraws its
 * energy-dependent parts when the energy changes. The ways to get more energy are delegated to
 * EnergyTopUp.
 */
#include "game/ui/hunt/UIHuntEntrancePopover.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/anim/SwapperHandler.h"
#include "framework/ui/UIManager.h"
#include "game/core/config/ConfigLookup.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/RaidScene.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/utils/Colors.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/ui/topup/AdFetcher.h"
#include "game/ui/topup/EnergyTopUp.h"

namespace vexa {

namespace {
constexpr float kRefusalRise = 150.0f;
constexpr float kRefusalDuration = 1.0f;

HuntManager* Hunts() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->HuntManager() : nullptr;
}
}  // namespace

std::string UIHuntEntrancePopover::TitleFor(HuntType type) {
    std::string name = ConfigLookup::EnumName(type);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An enum name of "Forest" would give "FOREST HUNT". The cast to unsigned char in the loop is
    // needed because toupper is undefined for negative char values.
    return name + " HUNT";
}

void UIHuntEntrancePopover::SetupAndShow(HuntType type, const engine::Vector3& position) {
    _type = type;
    if (engine::Text* name = _nameLabel.Get()) name->SetText(TitleFor(type));
    const HuntManager* hunts = Hunts();
    // Without a hunt manager the cost falls back to 0, so the label reads 0 and the energy check
    // passes for any balance that is not negative.
    _energyCost = hunts != nullptr ? hunts->GetHuntEntryCost(type) : 0;
    if (engine::Text* cost = _enterCostLabel.Get()) cost->SetText(std::to_string(_energyCost));
    SetupGetMoreButtons();
    // Needs _energyCost to be set already, since EnoughEnergy compares against it. Running it
    // before Show means the popover appears with the right colors and buttons.
    RefreshEnergyElements();
    Show(position);
}

bool UIHuntEntrancePopover::OffersMoreEnergy(int energy) {
    return EnergyTopUp::OffersMoreEnergy(energy);
}

void UIHuntEntrancePopover::SetupGetMoreButtons() {
    EnergyTopUp::SetupButtons(_getMoreButton.Get(), _getEnergyAdButton.Get(), _adButtonRewardLabel.Get(),
                              _adFetcher.Get());
}

void UIHuntEntrancePopover::OnClickGetMore() {
    EnergyTopUp::OpenTopUp();
}

void UIHuntEntrancePopover::OnClickWatchAd() {
    EnergyTopUp::WatchAd(_adFetcher.Get());
}

bool UIHuntEntrancePopover::EnoughEnergy() const {
    // An exact match is enough: with a cost of 5, a balance of 5 may enter and 4 may not.
    return EnergyGenerator::Energy() >= _energyCost;
}

void UIHuntEntrancePopover::RefreshEnergyElements() {
    const bool enough = EnoughEnergy();
    // Depends on the energy balance alone and not on this hunt's cost, so the extra buttons can
    // show even when the player has enough to enter.
    if (engine::SceneObject* holder = _getMoreButtonsHolder.Get())
        holder->SetActive(OffersMoreEnergy(EnergyGenerator::Energy()));
    if (SwapperHandler* swapper = _enterButtonSwapper.Get()) swapper->Swap(enough ? kEnoughLook : kShortLook);
    if (engine::Text* cost = _enterCostLabel.Get())
        cost->SetColor(enough ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : Colors::redText);
}

// The checks run in order, so a player who is both in a raid and short of energy sees only the
// raid message. A refusal leaves the popover open.
void UIHuntEntrancePopover::OnEnter() {
    // A hunt would take the player out of an encounter mid-fight.
    if (RaidScene::ActiveRaid() != nullptr) {
        Refuse(kFinishRaidText);
        return;
    }
    if (!EnoughEnergy()) {
        Refuse(kNotEnoughEnergyText);
        return;
    }
    // The balance is not touched here; the method only checks it and hands the stored type to the
    // manager. Without a manager the popover just closes.
    if (HuntManager* hunts = Hunts()) hunts->EnterHunt(_type);
    Hide();
}

void UIHuntEntrancePopover::Refuse(const char* text) const {
    const engine::Transform* at = _enterButtonTransform.Get();
    // The message rises from the enter button, or from the popover itself when no button transform
    // is set. With no text manager the refusal is silent.
    if (FloatingUITextManager* texts = The::TryFloatingUIText())
        texts->Spawn(text, at != nullptr ? at->position() : transform().position(), kRefusalRise, kRefusalDuration);
}

void UIHuntEntrancePopover::OnCurrencyModified(CurrencyType type, int) {
    // The event reports changes of other currencies too; they do not affect what is drawn here.
    if (type == CurrencyType::Energy) RefreshEnergyElements();
}

void UIHuntEntrancePopover::OnEnable() {
    Currencies::CurrencyModified.Add(this, &UIHuntEntrancePopover::OnCurrencyModified);
}

void UIHuntEntrancePopover::OnDisable() {
    // Ends the updates while hidden; SetupAndShow redraws the energy parts itself, so changes
    // missed in between are picked up on the next showing.
    Currencies::CurrencyModified.Remove(this, &UIHuntEntrancePopover::OnCurrencyModified);
}

void UIHuntEntrancePopover::Reflect(engine::TypeBuilder<UIHuntEntrancePopover>& t) {
    t.Base<Popover>()
        .Field("_nameLabel", &UIHuntEntrancePopover::_nameLabel)
        .Field("_enterCostLabel", &UIHuntEntrancePopover::_enterCostLabel)
        .Field("_enterButtonTransform", &UIHuntEntrancePopover::_enterButtonTransform)
        .Field("_enterButtonSwapper", &UIHuntEntrancePopover::_enterButtonSwapper)
        .Field("_getMoreButtonsHolder", &UIHuntEntrancePopover::_getMoreButtonsHolder)
        .Field("_getMoreButton", &UIHuntEntrancePopover::_getMoreButton)
        .Field("_getEnergyAdButton", &UIHuntEntrancePopover::_getEnergyAdButton)
        .Field("_adButtonRewardLabel", &UIHuntEntrancePopover::_adButtonRewardLabel)
        .Field("_adFetcher", &UIHuntEntrancePopover::_adFetcher);
    // These handlers are registered by name, so renaming a method means keeping its string or
    // updating whatever refers to it.
    t.Method("OnEnter", &UIHuntEntrancePopover::OnEnter)
        .Method("OnClickGetMore", &UIHuntEntrancePopover::OnClickGetMore)
        .Method("OnClickWatchAd", &UIHuntEntrancePopover::OnClickWatchAd);
}

namespace {
const engine::TypeRegistrar<UIHuntEntrancePopover> registrar("UIHuntEntrancePopover");
}

}  // namespace vexa
