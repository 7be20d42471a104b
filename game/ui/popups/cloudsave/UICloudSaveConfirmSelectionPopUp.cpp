/*
 * Shows a text with a confirm and a decline button and turns a click into an event followed by a
 * stored callback. Configure or SetActions stores the callbacks, OnEnable arms the buttons, and
 * Press handles both of them. The callbacks stay stored after a press, so showing the pop-up again
 * without new actions offers the same ones.
 */
#include "game/ui/popups/cloudsave/UICloudSaveConfirmSelectionPopUp.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UICloudSaveConfirmSelectionPopUp> registrar("UICloudSaveConfirmSelectionPopUp");
}

void UICloudSaveConfirmSelectionPopUp::Reflect(engine::TypeBuilder<UICloudSaveConfirmSelectionPopUp>& t) {
    t.Base<Popup>()
        .Field("_displayedText", &UICloudSaveConfirmSelectionPopUp::_displayedText)
        .Field("_confirmButton", &UICloudSaveConfirmSelectionPopUp::_confirmButton)
        .Field("_declineButton", &UICloudSaveConfirmSelectionPopUp::_declineButton);
}

void UICloudSaveConfirmSelectionPopUp::SetParts(engine::Text* displayedText, engine::Button* confirm,
                                                engine::Button* decline) {
    _displayedText = displayedText;
    _confirmButton = confirm;
    _declineButton = decline;
}

void UICloudSaveConfirmSelectionPopUp::Configure(std::string displayedText, std::function<void()> onConfirmed,
                                                 std::function<void()> onDeclined) {
    if (engine::Text* text = _displayedText.Get()) text->SetText(std::move(displayedText));
    SetActions(std::move(onConfirmed), std::move(onDeclined));
}

void UICloudSaveConfirmSelectionPopUp::SetActions(std::function<void()> onConfirmed, std::function<void()> onDeclined) {
    onConfirmed_ = std::move(onConfirmed);
    onDeclined_ = std::move(onDeclined);
}

void UICloudSaveConfirmSelectionPopUp::OnEnable() {
    if (engine::Button* confirm = _confirmButton.Get()) {
        // Press leaves both buttons off, so they have to be switched on again at each showing.
        confirm->SetInteractable(true);
        // Press receives the member by reference and not a copy made now, so actions set while the
        // pop-up is already open still take effect.
        confirmClick_ = confirm->onClick.Subscribe([this] { Press(SelectionConfirmed, onConfirmed_); });
    }
    if (engine::Button* decline = _declineButton.Get()) {
        decline->SetInteractable(true);
        declineClick_ = decline->onClick.Subscribe([this] { Press(SelectionDeclined, onDeclined_); });
    }
}

void UICloudSaveConfirmSelectionPopUp::OnDisable() {
    confirmClick_ = {};
    declineClick_ = {};
}

void UICloudSaveConfirmSelectionPopUp::Press(engine::Event<>& raised, const std::function<void()>& callback) {
    if (engine::Button* confirm = _confirmButton.Get()) confirm->SetInteractable(false);
    if (engine::Button* decline = _declineButton.Get()) decline->SetInteractable(false);
    // Listeners hear of the choice before the callback runs. As the callback is read only after
    // this, a listener that calls SetActions changes what runs next.
    raised.Raise();
    // A copy: the callback may configure this pop-up again.
    if (const auto run = callback) run();
}

}  // namespace vexa
