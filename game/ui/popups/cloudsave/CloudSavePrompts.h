// The cloud save's pop-ups shown through the game's interface manager, each made from its template on first use.
#pragma once

#include "backend/cloudsave/ICloudSavePrompts.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIManager.h"

namespace vexa {

class QuestManager;

class CloudSavePrompts final : public ICloudSavePrompts {
public:
    // Either may be null: without a manager nothing shows, and the choice stays open (uploads stay held).
    CloudSavePrompts(UIManager* uiManager, QuestManager* questManager)
        : uiManager_(uiManager), questManager_(questManager) {}

    void HideAllPopups() override;
    void ShowDataConflict(std::shared_ptr<const CloudDataConflictPayload> payload) override;
    void ShowDataConflictAgain() override;
    void ShowConfirmSelection(std::string text, std::function<void()> onConfirmed,
                              std::function<void()> onDeclined) override;
    void ShowSignInConflict(std::function<void()> onSignIn, std::function<void()> onDecline) override;
    void ShowSyncing() override;

private:
    engine::Ref<UIManager> uiManager_;
    engine::Ref<QuestManager> questManager_;
};

}  // namespace vexa
