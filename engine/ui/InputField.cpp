/*
 * Gathers typed text while the field has focus. Activation sets the focus flag, typing and
 * backspace do nothing without it, and deactivation clears it and raises the end event. Show
 * copies the text to the label and switches the placeholder.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(const std::string& text) {
    text_ = text;
    Show();
}

void InputField::ActivateInputField() {
    // A field that cannot be interacted with never gains focus, so later typing is ignored too.
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::Type(const std::string& characters) {
    if (!focused_) return;
    // Control characters end or break a one-line entry rather than going into it.
    for (char c : characters) {
        if (c == '\n' || c == '\r') {
            DeactivateInputField();
            return;
        }
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
        // negative there and be dropped as control characters.
        if (static_cast<unsigned char>(c) >= 0x20) text_ += c;
    }
    Show();
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // Drops the whole last character, not the last byte of it.
    std::size_t at = text_.size() - 1;
    // UTF-8 continuation bytes have the top bits 10. For the bytes C3 A9, the index steps back
    // from A9 to C3 and both are erased.
    while (at > 0 && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80)
        --at;
    text_.erase(at);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends the edit again returns early and does not
    // raise it twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = Ref<Graphic>(placeholder);
    Show();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a field in mid-edit ends the edit and still hands its text on.
    DeactivateInputField();
}

void InputField::Show() {
    if (Text* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->sceneObject().SetActive(text_.empty());
}

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Base<Selectable>();
    t.Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_);
}

namespace {
const TypeRegistrar<InputField> registrar("InputField");
}

}  // namespace engine
