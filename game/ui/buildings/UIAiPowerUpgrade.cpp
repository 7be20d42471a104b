/*
 * Adds AI power details to the generic building action widget. `Setup` finds the power type from
 * the action and loads its texts, state updates fill in the current and next level, and the claim
 * result tells a new power from a raised one. Each override runs the base version first and then
 * fills its own labels.
 */
#include "game/ui/buildings/UIAiPowerUpgrade.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/config/AiPowersConfig.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/GlobalConfigs.h"
#include "game/core/services/The.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIAiPowerUpgrade> registrar("UIAiPowerUpgrade");
}

void UIAiPowerUpgrade::Setup() {
    UIBuildingAction::Setup();
    // An action of another kind leaves the type and info as they were; only an AI power upgrade
    // carries a type.
    if (const auto* upgrade = dynamic_cast<const UpgradeAiPowerAction*>(Action())) SetAiPowerType(upgrade->AiType());
}

void UIAiPowerUpgrade::SetAiPowerType(AiPowerType type) {
    _aiPowerType = type;
    GameResources* resources = The::TryResources();
    const GlobalConfigs* configs = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    const AiPowersConfig* powers = configs != nullptr ? configs->AiPowersConfig() : nullptr;
    // Without the configs a default info replaces the old one, so the texts of a previously set
    // power cannot remain.
    _info = powers != nullptr ? powers->GetAiPowerInfo(type) : AiPowerInfo();
    for (const auto& image : _upgradeIconImages) {
        // Switches only visibility, according to whether the power has an icon; the image's
        // content is not touched here.
        if (engine::Image* icon = image.Get()) icon->sceneObject().SetActive(!_info.icon.empty());
    }
    SetLabel(_upgradeNameLabel, _info.name);
    SetLabel(_upgradeDescriptionLabel, _info.description);
}

void UIAiPowerUpgrade::UpdateCurrentState() {
    UIBuildingAction::UpdateCurrentState();
    // The comparison of levels is filled in only while the upgrade can still be started. A power
    // of 7 shows 7 and 8.
    if (State() != BuildingAction::State::Default) return;
    const int power = Player::AiPower();
    SetLabel(_currentRunetechLevelLabel, std::to_string(power));
    SetLabel(_nextRunetechLevelLabel, std::to_string(power + 1));
}

// Relies on `OnClaim` calling the owner's `Complete` before this, because the values read here
// must be those after the claim.
void UIAiPowerUpgrade::ShowClaimResult() {
    UIBuildingAction::ShowClaimResult();
    // This is the player's overall AI power, whereas the choice of text below uses the level of
    // this one power. An overall 8 gives "LVL 8".
    SetLabel(_levelUpgradedLabel, TextFormat::Fill(LevelFormat, Player::AiPower()));
    // The claim has raised the level already: 1 means this power was new.
    const char* format =
        Player::GetAiPowerLevelByType(_aiPowerType) > 1 ? UpgradeDescriptionFormat : UnlockDescriptionFormat;
    // A level of 1 after the claim selects the "NEW ITEM" text, and a level of 2 the "UPGRADED"
    // text.
    SetLabel(_finalDescription, TextFormat::Fill(format, {_info.name}));
}

void UIAiPowerUpgrade::Reflect(engine::TypeBuilder<UIAiPowerUpgrade>& t) {
    t.Base<UIBuildingAction>()
        .Field("_upgradeIconImages", &UIAiPowerUpgrade::_upgradeIconImages)
        .Field("_upgradeNameLabel", &UIAiPowerUpgrade::_upgradeNameLabel)
        .Field("_upgradeDescriptionLabel", &UIAiPowerUpgrade::_upgradeDescriptionLabel)
        .Field("_currentRunetechLevelLabel", &UIAiPowerUpgrade::_currentRunetechLevelLabel)
        .Field("_nextRunetechLevelLabel", &UIAiPowerUpgrade::_nextRunetechLevelLabel)
        .Field("_levelUpgradedLabel", &UIAiPowerUpgrade::_levelUpgradedLabel)
        .Field("_finalDescription", &UIAiPowerUpgrade::_finalDescription)
        .Field("_aiPowerType", &UIAiPowerUpgrade::_aiPowerType);
}

}  // namespace vexa
