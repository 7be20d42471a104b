/*
 * Fills a cloud-save pop-up with its data and callbacks, then asks the interface manager to show
 * it. The order matters: the content has to be in place before the pop-up appears, or the player
 * could see or press what an earlier call left there. Payload and callbacks are moved along, so
 * the pop-up becomes their holder.
 */
#include "game/ui/popups/cloudsave/CloudSavePrompts.h"

#include <utility>

#include "game/progression/quests/QuestManager.h"
#include "game/ui/popups/cloudsave/UICloudSaveConfirmSelectionPopUp.h"
#include "game/ui/popups/cloudsave/UICloudSaveDataConflictPopUp.h"
#include "game/ui/popups/cloudsave/UICloudSignInConflict.h"
#include "game/ui/popups/cloudsave/UICloudSyncingPopUp.h"

namespace vexa {

void CloudSavePrompts::HideAllPopups() {
    if (UIManager* ui = uiManager_.Get()) ui->HideAllPopups();
}

void CloudSavePrompts::ShowDataConflict(std::shared_ptr<const CloudDataConflictPayload> payload) {
    UIManager* ui = uiManager_.Get();
    if (ui == nullptr) return;
    // If the manager has no such pop-up, only the filling is skipped: ShowPopup below is still
    // called.
    if (auto* popup = ui->GetPopup<UICloudSaveDataConflictPopUp>())
        popup->Construct(std::move(payload), questManager_.Get());
    ui->ShowPopup<UICloudSaveDataConflictPopUp>();
}

// Calls no Construct, so the pop-up comes back with the payload, texts and recommendation of the
// last ShowDataConflict.
void CloudSavePrompts::ShowDataConflictAgain() {
    if (UIManager* ui = uiManager_.Get()) ui->ShowPopup<UICloudSaveDataConflictPopUp>();
}

void CloudSavePrompts::ShowConfirmSelection(std::string text, std::function<void()> onConfirmed,
                                            std::function<void()> onDeclined) {
    UIManager* ui = uiManager_.Get();
    if (ui == nullptr) return;
    if (auto* popup = ui->GetPopup<UICloudSaveConfirmSelectionPopUp>())
        popup->Configure(std::move(text), std::move(onConfirmed), std::move(onDeclined));
    ui->ShowPopup<UICloudSaveConfirmSelectionPopUp>();
}

void CloudSavePrompts::ShowSignInConflict(std::function<void()> onSignIn, std::function<void()> onDecline) {
    UIManager* ui = uiManager_.Get();
    if (ui == nullptr) return;
    if (auto* popup = ui->GetPopup<UICloudSignInConflict>())
        popup->SetActions(std::move(onSignIn), std::move(onDecline));
    ui->ShowPopup<UICloudSignInConflict>();
}

void CloudSavePrompts::ShowSyncing() {
    if (UIManager* ui = uiManager_.Get()) ui->ShowPopup<UICloudSyncingPopUp>();
}

}  // namespace vexa
