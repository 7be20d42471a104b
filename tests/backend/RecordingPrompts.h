// The cloud-save pop-ups as the player sees them: what was shown last, and the buttons to press.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/cloudsave/ICloudSavePrompts.h"

namespace vexa::test {

// Stands in for the pop-up screens: a show call records its data and button callbacks, and a test
// presses a button by calling the stored function. Hiding empties `shown` but leaves payload, text
// and callbacks in place until a later show overwrites them.
class RecordingPrompts final : public ICloudSavePrompts {
public:
    void HideAllPopups() override { shown.clear(); }
    void ShowDataConflict(std::shared_ptr<const CloudDataConflictPayload> payload) override {
        conflict = std::move(payload);
        ++conflictShows;
        shown = "conflict";
    }
    // The payload is not touched, so `conflict` still holds the one from the last
    // ShowDataConflict.
    void ShowDataConflictAgain() override {
        ++conflictShows;
        shown = "conflict";
    }
    void ShowConfirmSelection(std::string text, std::function<void()> onConfirmed,
                              std::function<void()> onDeclined) override {
        confirmText = std::move(text);
        confirm = std::move(onConfirmed);
        decline = std::move(onDeclined);
        shown = "confirm";
    }
    void ShowSignInConflict(std::function<void()> onSignIn, std::function<void()> onDecline) override {
        signIn = std::move(onSignIn);
        // Shares its slot with the confirmation, so the later of the two pop-ups owns the decline
        // button.
        decline = std::move(onDecline);
        shown = "sign-in conflict";
    }
    void ShowSyncing() override { shown = "syncing"; }

    std::string shown;
    // Counts first and repeated shows together; hiding does not reset it.
    int conflictShows = 0;
    std::shared_ptr<const CloudDataConflictPayload> conflict;
    std::string confirmText;
    std::function<void()> confirm;
    // The confirmation's and the sign-in conflict's buttons.
    std::function<void()> decline;
    std::function<void()> signIn;
};

}  // namespace vexa::test
