/*
 * Offers a sign-in and a decline button and runs the stored callback of the one pressed.
 * SetActions supplies the callbacks, OnEnable arms the buttons, and Press disables both before it
 * runs anything. The buttons stay off until the next OnEnable.
 */
#include "game/ui/popups/cloudsave/UICloudSignInConflict.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UICloudSignInConflict> registrar("UICloudSignInConflict");
}

void UICloudSignInConflict::Reflect(engine::TypeBuilder<UICloudSignInConflict>& t) {
    t.Base<Popup>()
        .Field("_confirmButton", &UICloudSignInConflict::_confirmButton)
        .Field("_declineButton", &UICloudSignInConflict::_declineButton);
}

void UICloudSignInConflict::SetParts(engine::Button* confirm, engine::Button* decline) {
    _confirmButton = confirm;
    _declineButton = decline;
}

void UICloudSignInConflict::SetActions(std::function<void()> onSignIn, std::function<void()> onDecline) {
    onSignIn_ = std::move(onSignIn);
    onDecline_ = std::move(onDecline);
}

void UICloudSignInConflict::OnEnable() {
    if (engine::Button* confirm = _confirmButton.Get()) {
        confirm->SetInteractable(true);
        // The lambda reads onSignIn_ at the click, so SetActions may also be called after the
        // pop-up is enabled.
        confirmClick_ = confirm->onClick.Subscribe([this] { Press(onSignIn_); });
    }
    if (engine::Button* decline = _declineButton.Get()) {
        decline->SetInteractable(true);
        declineClick_ = decline->onClick.Subscribe([this] { Press(onDecline_); });
    }
}

void UICloudSignInConflict::OnDisable() {
    confirmClick_ = {};
    declineClick_ = {};
}

void UICloudSignInConflict::Press(const std::function<void()>& callback) {
    // Both go off before the callback, so a second click cannot answer the question twice or the
    // other way.
    if (engine::Button* confirm = _confirmButton.Get()) confirm->SetInteractable(false);
    if (engine::Button* decline = _declineButton.Get()) decline->SetInteractable(false);
    // Runs a copy, because the callback may call SetActions and replace the stored function while
    // it is executing. An empty one is skipped.
    if (const auto run = callback) run();
}

}  // namespace vexa
