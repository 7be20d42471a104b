// Every template the game's interface template reaches, for suites that make the game's own interface, and the
// making of it as the game manager does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/panels/UIGameplayPanel.h"

namespace vexa::test {

inline const std::vector<const char*>& GameInterfaceTemplates() {
    static const std::vector<const char*> paths = {
        "templates/ui/GameUIManager.json", "templates/ui/UICurrencyDisplay.json", "templates/ui/UIGameplayPanel.json",
        "templates/ui/UIRateUsPopup.json", "templates/ui/UIInfoPopover.json", "templates/ui/UIComingSoonPopover.json",
        "templates/ui/UIRandomSpeech.json", "templates/ui/UIRandomVisualSpeech.json",
        "templates/ui/UICantBreakPopover.json", "templates/ui/UIVisualDialogueCell.json",
        "templates/ui/UIQuestItemCell.json", "templates/ui/UITopUpResourcesPopup.json",
        "templates/ui/UITopUpResourcesRow.json", "templates/ui/UIFloatingText.json",
        "templates/ui/UIQuestRequirementCell.json",
        // The hunt's screens.
        "templates/ui/UIHuntCompletePanel.json", "templates/ui/UIHuntDeathPopup.json",
        "templates/ui/UIHuntEntrancePopover.json",
        // The result panel's two sounds.
        "assets/audio/sounds/HuntVictory.json", "assets/audio/sounds/HuntEnded.json", "assets/audio/clips/success.json",
        "assets/audio/clips/knock.json", "assets/audio/polygroups/UiPanels.json",
        // The cloud save's pop-ups.
        "templates/ui/UICloudSaveDataConflictPopUp.json", "templates/ui/UICloudSaveConfirmSelectionPopUp.json",
        "templates/ui/UICloudSignInConflict.json", "templates/ui/UICloudSyncingPopUp.json",
        // The hunt's screens.
        "templates/ui/UIHuntEntrancePopover.json", "templates/ui/UIHuntCompletePanel.json",
        "templates/ui/UIHuntDeathPopup.json",
        // The info panel's squad page and the minion facts it opens.
        "templates/ui/UIInfoPanel.json", "templates/ui/UIInfoSquadMinionSelectionItem.json",
        "templates/ui/UIMinionInfoPopup.json", "assets/config/MinionFactsDatabase.json",
        "templates/minions/VexaMeleeVisual.json", "templates/eggs/VexaMeleeEgg.json",
        // The loot box's offer.
        "templates/ui/UILootBoxPopover.json",
        // The off-screen pointers' marker.
        "templates/ui/UIOffscreenPointer.json",
        // A raid encounter's offer.
        "templates/ui/UIEncounterPopover.json", "templates/ui/UIEncounterRequirementCell.json",
        // The raid stage panel's rows.
        "templates/ui/UIObjectiveCell.json",
        // The shop.
        "templates/ui/UIShopPanel.json", "templates/ui/UIShopSkinItem.json", "templates/ui/UIShopOfferRewardItem.json",
        // The settings screen.
        "templates/ui/UISettingsPanel.json",
        // The time boost and skip pop-ups.
        "templates/ui/UISkipTimePopup.json", "templates/ui/UIBoostActionTimePopup.json",
        // The stat level panels, the skin chooser and the keep-skin question.
        "templates/ui/UIEvolutionsPanel.json", "templates/ui/UIEvolutionsCell.json",
        "templates/ui/UIBreakingPowerPanel.json", "templates/ui/UIBreakingPowerCell.json",
        "templates/ui/UIGearPowerPanel.json", "templates/ui/UIGearPowerCell.json", "templates/ui/UIAiPowerPanel.json",
        "templates/ui/UIAiPowerCell.json", "templates/ui/UIChooseSkinPanel.json", "templates/ui/UIChooseSkinItem.json",
        "templates/ui/UICurrentSkinPopup.json",
        // The hunt result panel's loot cells.
        "templates/ui/UIHuntLootCell.json",
        // The hunts list.
        "templates/ui/UIHuntsPopup.json", "templates/ui/UIHuntsPopupButton.json"};
    return paths;
}

// The game's interface from its shipped template, handed to `wire` (to register it with the test's services) before
// it is initialised on the gameplay panel; null, with a test failure, when it cannot be made.
inline VexaUIManager* MakeGameInterface(const std::function<void(VexaUIManager&)>& wire) {
    auto made = engine::Assets::LoadTemplate("templates/ui/GameUIManager.json");
    EXPECT_TRUE(made) << made.error().message;
    if (!made) return nullptr;
    engine::SceneObject* root = engine::Instantiate(**made);
    auto* ui = root != nullptr ? root->GetComponent<VexaUIManager>() : nullptr;
    EXPECT_NE(ui, nullptr);
    if (ui == nullptr) return nullptr;
    if (wire) wire(*ui);
    ui->Init(nullptr, ui->Currencies(), nullptr, typeid(UIGameplayPanel), {});
    return ui;
}

}  // namespace vexa::test
