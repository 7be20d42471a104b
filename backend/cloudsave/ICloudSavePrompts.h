// The pop-ups the cloud save asks the player through; the game shows them with its interface.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/cloudsave/CloudDataConflictPayload.h"

namespace vexa {

class ICloudSavePrompts {
public:
    virtual ~ICloudSavePrompts() = default;
    virtual void HideAllPopups() = 0;
    // Builds the data-conflict pop-up from the payload, which it keeps, and shows it.
    virtual void ShowDataConflict(std::shared_ptr<const CloudDataConflictPayload> payload) = 0;
    // Shows the data-conflict pop-up again with the payload it kept.
    virtual void ShowDataConflictAgain() = 0;
    virtual void ShowConfirmSelection(std::string text, std::function<void()> onConfirmed,
                                      std::function<void()> onDeclined) = 0;
    virtual void ShowSignInConflict(std::function<void()> onSignIn, std::function<void()> onDecline) = 0;
    virtual void ShowSyncing() = 0;
};

}  // namespace vexa
